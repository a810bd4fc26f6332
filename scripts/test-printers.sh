#!/usr/bin/env bash
# A private print system for the tests: a CUPS scheduler of its own, never the system's, with
# its configuration, spool, log and socket in a temporary folder, and two queues whose backend
# keeps every job it receives as a file, byte for byte:
#   KIVO_LASER   the page printer: the PDF that Qt's printing hands the spooler
#   KIVO_MATRIZ  the raw queue of matrix jobs: the printer's bytes
#
#   scripts/test-printers.sh run <command> [args...]
#       Prepares and starts the print system, runs the command with the variables below set,
#       and stops everything it started and removes the folder whatever happens. A process
#       still marked as the run's after that is ended, and the run fails. When the scheduler
#       cannot start, the command runs without the variables and the tests that need them skip.
#   scripts/test-printers.sh start <state folder>   starts the scheduler again
#   scripts/test-printers.sh stop <state folder>    stops it (the spooler not running)
#       Tests use these two only while no other test uses the print system.
#
# Variables set for the command:
#   CUPS_SERVER                    the scheduler's socket: Qt's printing and lp reach it alone
#   KIVO_TEST_PRINTERS_STATE       the state folder, for start and stop
#   KIVO_TEST_PRINTERS_SCRIPT      this script
#   KIVO_TEST_LASER_QUEUE, KIVO_TEST_MATRIX_QUEUE   the queues' names
#   KIVO_TEST_LASER_JOBS, KIVO_TEST_MATRIX_JOBS     folders where each job received is kept
set -euo pipefail
# The scheduler and the IPP printer live in the administrator's folder.
PATH="$PATH:/usr/sbin:/sbin"
here="$(cd "$(dirname "$0")/.." && pwd)"
script="$here/scripts/test-printers.sh"
laser_queue=KIVO_LASER
matrix_queue=KIVO_MATRIZ

fail() { echo "test-printers: $*" >&2; exit 1; }

# When a process started, while it runs (a zombie has ended): with its pid, it names that
# process and no later one.
started_at() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
  stat="${stat##*) }"
  [ "${stat%% *}" != Z ] || return 1
  cut -d' ' -f20 <<<"$stat"
}

# The recorded scheduler, if it is still running and still that scheduler.
recorded_scheduler() {
  local state="$1" pid
  pid="$(cat "$state/cupsd.pid" 2>/dev/null)" || return 1
  [ -n "$pid" ] && [ "$(started_at "$pid")" = "$(cat "$state/cupsd.started" 2>/dev/null)" ] || return 1
  echo "$pid"
}

locked() {
  local state="$1"; shift
  ( exec 9>>"$state/printers.lock" && flock 9 && "$@" )
}

# Records the scheduler before it runs, so that a start cut off at any moment leaves either no
# scheduler or one that stop finds; it carries the run's mark. A child of this shell never
# leads its process group, so setsid needs no fork and the recorded pid stays the scheduler's.
launch() {
  local state="$1"
  { started_at "$BASHPID" > "$state/cupsd.started" && echo "$BASHPID" > "$state/cupsd.pid"; } || exit 1
  exec 9>&-
  export KIVO_TEST_PRINTERS_MARK="$state"
  exec setsid cupsd -f -c "$state/conf/cupsd.conf" -s "$state/conf/cups-files.conf" \
    >>"$state/log/cupsd.log" 2>&1 </dev/null
}

prepare() {
  local state="$1" program
  # The scheduler runs its backends as its own user, which must reach the spooled files.
  chmod 755 "$state"
  for program in cupsd lpadmin lp; do
    command -v "$program" >/dev/null || fail "falta $program (scripts/setup.sh instala cups-daemon e cups-client)"
  done
  mkdir -p "$state/conf" "$state/spool/tmp" "$state/cache" "$state/run" "$state/log" \
    "$state/jobs/laser" "$state/jobs/matriz" "$state/bin/backend"
  # The scheduler's own programs are the system's; the backend is the run's.
  ln -s /usr/lib/cups/daemon "$state/bin/daemon"
  cat > "$state/bin/backend/kivoarquivo" <<'EOF'
#!/bin/sh
# Keeps each job's bytes as <job id>.prn in the folder of its device URI, kivoarquivo:<folder>.
[ $# -eq 0 ] && { echo 'direct kivoarquivo "Unknown" "Arquivo de teste"'; exit 0; }
folder="${DEVICE_URI#kivoarquivo:}"
cat "${6:-/dev/stdin}" > "$folder/.$1.prn" && mv "$folder/.$1.prn" "$folder/$1.prn"
EOF
  # Run as the scheduler's own user, as a backend that writes where it is told must be.
  chmod 700 "$state/bin/backend/kivoarquivo"
  cat > "$state/conf/cupsd.conf" <<EOF
Listen $state/cups.sock
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
MaxJobs 0
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  cat > "$state/conf/cups-files.conf" <<EOF
ServerRoot $state/conf
ServerBin $state/bin
RequestRoot $state/spool
TempDir $state/spool/tmp
CacheDir $state/cache
StateDir $state/run
ErrorLog $state/log/error_log
AccessLog $state/log/access_log
PageLog $state/log/page_log
FileDevice No
EOF
}

start_scheduler_locked() {
  local state="$1" pid
  # The end of the run takes the configuration away: a start after it starts nothing.
  [ -f "$state/conf/cupsd.conf" ] || fail "sistema de impressão não preparado em $state"
  # Started twice: the scheduler that runs stays the one recorded, and no second one starts.
  if ! pid="$(recorded_scheduler "$state")"; then
    launch "$state" &
    pid=$!
  fi
  local tries
  for tries in $(seq 100); do
    CUPS_SERVER="$state/cups.sock" lpstat -r >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$state/log/cupsd.log" "$state/log/error_log" >&2 2>/dev/null || true
  fail "o agendador de impressão não respondeu em $state/cups.sock"
}

# The scheduler and its two queues, each keeping its jobs in a folder of its own.
start_all() {
  local state="$1"
  start "$state"
  export CUPS_SERVER="$state/cups.sock"
  lpadmin -p "$laser_queue" -E -v "kivoarquivo:$state/jobs/laser"
  lpadmin -p "$matrix_queue" -E -v "kivoarquivo:$state/jobs/matriz"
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

end_process() {
  local pid="$1" started="$2"
  kill -TERM "$pid" 2>/dev/null || return 0
  gone "$pid" "$started" && return 0
  kill -KILL "$pid" 2>/dev/null || return 0
  gone "$pid" "$started" || true
}

# Only the scheduler this script started: a pid that now names another process is left alone.
stop_locked() {
  local state="$1" pid started
  pid="$(recorded_scheduler "$state")" || { rm -f "$state/cupsd.pid" "$state/cupsd.started"; return 0; }
  started="$(cat "$state/cupsd.started")"
  rm -f "$state/cupsd.pid" "$state/cupsd.started"
  end_process "$pid" "$started"
}

start() { locked "$1" start_scheduler_locked "$1"; }
stop() { locked "$1" stop_locked "$1"; }

# Every process that carries the run's mark (the scheduler hands its backends an environment
# of their own: a backend still running is ended with the scheduler).
marked() {
  grep -lzxF "KIVO_TEST_PRINTERS_MARK=$1" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}

close_all() {
  local state="$1"
  rm -f "$state/conf/cupsd.conf"
  stop_locked "$state"
}

# The end of a run, however it ended: nothing starts after it, every recorded process is
# stopped, and a process still marked as the run's is one nothing recorded: it is ended and
# named, and the run fails so that the fault is seen.
finish() {
  local state="$1" pid started status=0
  [ -d "$state" ] || return 0
  locked "$state" close_all "$state"
  for pid in $(marked "$state"); do
    started="$(started_at "$pid")" || continue
    echo "test-printers: um processo do sistema de impressão de teste ficou sem registro e foi encerrado:" \
      "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
    end_process "$pid" "$started"
    status=1
  done
  rm -rf "$state"
  return "$status"
}

# Ends the command and the print system once the run's own process is gone, however it went.
watch_over() {
  local state="$1" owner="$2" owner_started="$3"
  while [ "$(started_at "$owner")" = "$owner_started" ]; do
    sleep 1
  done
  local command_pid
  command_pid="$(cat "$state/command.pid" 2>/dev/null)" && kill -TERM -- "-$command_pid" 2>/dev/null
  finish "$state" || true
}

on_exit() {
  local status=$?
  finish "$1" || [ "$status" -ne 0 ] || status=1
  exit "$status"
}

run() {
  local state
  state="$(mktemp -d)"
  trap 'on_exit "'"$state"'"' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  setsid bash "$script" watch "$state" "$$" "$(started_at "$$")" </dev/null >/dev/null 2>&1 &
  # Without a print system the tests that need one skip: the run goes on without it.
  if bash "$script" up "$state"; then
    export CUPS_SERVER="$state/cups.sock"
    export KIVO_TEST_PRINTERS_STATE="$state"
    export KIVO_TEST_PRINTERS_SCRIPT="$script"
    export KIVO_TEST_LASER_QUEUE="$laser_queue" KIVO_TEST_MATRIX_QUEUE="$matrix_queue"
    export KIVO_TEST_LASER_JOBS="$state/jobs/laser" KIVO_TEST_MATRIX_JOBS="$state/jobs/matriz"
  else
    echo "test-printers: sem sistema de impressão de teste; os testes que o usam serão pulados" >&2
    locked "$state" close_all "$state"
  fi
  setsid "$@" &
  local command_pid=$!
  echo "$command_pid" > "$state/command.pid"
  trap 'kill -TERM -- -'"$command_pid"' 2>/dev/null; exit 130' INT
  trap 'kill -TERM -- -'"$command_pid"' 2>/dev/null; exit 143' TERM
  wait "$command_pid"
}

command="${1:-}"
[ $# -gt 0 ] && shift
case "$command" in
  run) [ $# -gt 0 ] || fail "uso: $0 run <comando> [argumentos...]"; run "$@" ;;
  start|stop) [ $# -eq 1 ] || fail "uso: $0 $command <pasta do sistema de impressão>"; "$command" "$1" ;;
  up) [ $# -eq 1 ] || fail "uso interno: $0 up <pasta>"; prepare "$1"; start_all "$1" ;;
  watch) [ $# -eq 3 ] || fail "uso interno: $0 watch <pasta> <pid> <início>"; watch_over "$@" ;;
  *) fail "uso: $0 run <comando> | start <pasta> | stop <pasta>" ;;
esac
