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
# shellcheck source=scripts/processes.sh
. "$here/scripts/processes.sh"

# The scheduler records itself before it runs, and carries the run's mark.
launch() {
  local state="$1"
  record_self "$state" cupsd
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
  if ! pid="$(recorded "$state" cupsd)"; then
    launch "$state" &
    pid=$!
  fi
  local tries
  for tries in $(seq 100); do
    # lpstat says whether the scheduler runs, and succeeds either way.
    [ "$(LC_ALL=C CUPS_SERVER="$state/cups.sock" lpstat -r 2>/dev/null)" = "scheduler is running" ] && return 0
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

stop_locked() {
  stop_recorded "$1" cupsd TERM
}

start() { locked "$1" start_scheduler_locked "$1"; }
stop() { locked "$1" stop_locked "$1"; }

# At the end of the run, any process that still carries the run's mark is one that nothing
# recorded (the scheduler hands its backends an environment of their own: a backend still
# running is ended with the scheduler).
strays() {
  grep -lzxF "KIVO_TEST_PRINTERS_MARK=$1" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}
stray_text="test-printers: um processo do sistema de impressão de teste ficou sem registro e foi encerrado"

# The end of the run takes the configuration away, so that no start comes after it.
close() {
  rm -f "$1/conf/cupsd.conf"
  stop_locked "$1"
}

run() {
  local state
  begin_run
  # Without a print system the tests that need one skip: the run goes on without it.
  if bash "$script" up "$state"; then
    export CUPS_SERVER="$state/cups.sock"
    export KIVO_TEST_PRINTERS_STATE="$state"
    export KIVO_TEST_PRINTERS_SCRIPT="$script"
    export KIVO_TEST_LASER_QUEUE="$laser_queue" KIVO_TEST_MATRIX_QUEUE="$matrix_queue"
    export KIVO_TEST_LASER_JOBS="$state/jobs/laser" KIVO_TEST_MATRIX_JOBS="$state/jobs/matriz"
  else
    echo "test-printers: sem sistema de impressão de teste; os testes que o usam serão pulados" >&2
    locked "$state" close "$state"
  fi
  run_command "$state" "$@"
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
