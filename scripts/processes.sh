# Process bookkeeping shared by the scripts that start private servers for the tests
# (test-server.sh, test-printers.sh): sourced, never run.

# When a process started, while it runs (a zombie has ended): with its pid, it names that
# process and no later one.
started_at() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
  # Fields counted after the command name, which may hold blanks: the state, then field 22.
  stat="${stat##*) }"
  [ "${stat%% *}" != Z ] || return 1
  cut -d' ' -f20 <<<"$stat"
}

# The process recorded under the name in the run's folder, if it is still running and still
# that process.
recorded() {
  local state="$1" name="$2" pid
  pid="$(cat "$state/$name.pid" 2>/dev/null)" || return 1
  [ -n "$pid" ] && [ "$(started_at "$pid")" = "$(cat "$state/$name.started" 2>/dev/null)" ] || return 1
  echo "$pid"
}

# Runs a step holding the run folder's lock. Starting and stopping take turns on it, and so
# does the end of the run: two tests, or a test and the end of the run, never act on the same
# process at once, and no start slips in after the end.
locked() {
  local state="$1"; shift
  ( exec 9>>"$state/run.lock" && flock 9 && "$@" )
}

# Records the calling subshell under the name, before it replaces itself with the process, so
# that a start cut off at any moment leaves either no process or one that stop finds. A child
# of a shell never leads its process group, so setsid then needs no fork and the recorded pid
# stays the process's. The lock is not handed on.
record_self() {
  local state="$1" name="$2"
  { started_at "$BASHPID" > "$state/$name.started" && echo "$BASHPID" > "$state/$name.pid"; } || exit 1
  exec 9>&-
}

# Ends the process recorded under the name with the signal, and forgets it. Only the process
# the script started: a pid that now names another process is left alone.
stop_recorded() {
  local state="$1" name="$2" signal="$3" pid started
  pid="$(recorded "$state" "$name")" || { rm -f "$state/$name.pid" "$state/$name.started"; return 0; }
  started="$(cat "$state/$name.started")"
  rm -f "$state/$name.pid" "$state/$name.started"
  end_process "$pid" "$started" "$signal"
}

# True once the process is gone, waiting up to 10 seconds.
gone() {
  local pid="$1" started="$2" tries
  for tries in $(seq 100); do
    [ "$(started_at "$pid")" = "$started" ] || return 0
    sleep 0.1
  done
  return 1
}

# Ends a process with a signal, with SIGKILL if that was not enough, and waits until it is gone.
end_process() {
  local pid="$1" started="$2" signal="$3"
  kill "-$signal" "$pid" 2>/dev/null || return 0
  gone "$pid" "$started" && return 0
  kill -KILL "$pid" 2>/dev/null || return 0
  gone "$pid" "$started" || true
}

# The end of a run, however it ended: the script's `close` step under the lock (nothing starts
# after it, what it recorded is stopped), then any process that the script's `strays` still
# finds is one that nothing recorded, a fault of the scripts or of a test: it is ended and
# named ($stray_text), and the run fails so that the fault is seen.
finish() {
  local state="$1" pid started status=0
  [ -d "$state" ] || return 0
  locked "$state" close "$state"
  for pid in $(strays "$state"); do
    started="$(started_at "$pid")" || continue
    echo "$stray_text: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
    end_process "$pid" "$started" TERM
    status=1
  done
  rm -rf "$state"
  return "$status"
}

# Starts a run in a new folder ($state): the exit trap that finishes it, and the watcher.
begin_run() {
  state="$(mktemp -d)"
  trap 'on_exit "'"$state"'"' EXIT
  # Interrupted while preparing: exit (and so stop) once the step under way ends.
  trap 'exit 130' INT
  trap 'exit 143' TERM
  setsid bash "$script" watch "$state" "$$" "$(started_at "$$")" </dev/null >/dev/null 2>&1 &
}

# Ends the command and what the run started (the script's `finish`) once the run's own process
# is gone, however it went (a SIGKILL runs no trap): neither outlives the run.
watch_over() {
  local state="$1" owner="$2" owner_started="$3"
  while [ "$(started_at "$owner")" = "$owner_started" ]; do
    sleep 1
  done
  local command_pid
  command_pid="$(cat "$state/command.pid" 2>/dev/null)" && kill -TERM -- "-$command_pid" 2>/dev/null
  finish "$state" || true
}

# The run's exit status, or a failure when the end (the script's `finish`) found a process
# nothing recorded.
on_exit() {
  local status=$?
  finish "$1" || [ "$status" -ne 0 ] || status=1
  exit "$status"
}

# Runs the command in the background and in a process group of its own, so that an
# interruption reaches the traps at once and ends the command with every process it started;
# the run's exit trap then stops what the run started.
run_command() {
  local state="$1"; shift
  setsid "$@" &
  local command_pid=$!
  echo "$command_pid" > "$state/command.pid"
  trap 'kill -TERM -- -'"$command_pid"' 2>/dev/null; exit 130' INT
  trap 'kill -TERM -- -'"$command_pid"' 2>/dev/null; exit 143' TERM
  wait "$command_pid"
}
