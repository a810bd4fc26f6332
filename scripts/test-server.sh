#!/usr/bin/env bash
# A private Firebird 3 server for the tests, reachable only on 127.0.0.1.
#
#   scripts/test-server.sh run <command> [args...]
#       Prepares a server in a temporary folder, starts it, runs the command with the
#       variables below set, and stops the server and removes the folder whatever happens.
#       A process still on the run's Firebird root after that is ended, and the run fails.
#   scripts/test-server.sh start <state folder>   starts the prepared server again
#   scripts/test-server.sh stop <state folder>    stops it
#   scripts/test-server.sh kill <state folder>    switches it off (SIGKILL)
#       Tests use these three to cut the server, only while no other test uses it.
#
# Variables set for the command:
#   KIVO_TEST_SERVER           "127.0.0.1/<port>", the Servidor of a station's KIVO.INI
#   KIVO_TEST_SERVER_DATA      data root on the server (Caminho_Base_Dados), with its "/"
#   KIVO_TEST_SERVER_USER      the test user, granted every table of the database
#   KIVO_TEST_SERVER_PASSWORD  its password, new for every run
#   KIVO_TEST_SERVER_STATE     the state folder, for start and stop
#   KIVO_TEST_SERVER_SCRIPT    this script
# The database is <data root>ARQ2024/KIVO2024.FDB: the schema and the test fixture.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
script="$here/scripts/test-server.sh"
package_root=/usr/lib/x86_64-linux-gnu/firebird/3.0
server=/usr/sbin/firebird
test_user=KIVO_ESTACAO
year=2024

fail() { echo "test-server: $*" >&2; exit 1; }
# shellcheck source=scripts/processes.sh
. "$here/scripts/processes.sh"

# A port nothing answers on, from the range the system does not hand out on its own.
free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 12000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
}

# Embedded isql that reads the private root's configuration (and so its security database).
private_isql() {
  local state="$1"; shift
  FIREBIRD="$state/root" FIREBIRD_LOCK="$state/lock" FIREBIRD_TMP="$state/tmp" isql-fb -q -b "$@"
}

prepare() {
  local state="$1"
  [ -x "$server" ] || fail "falta o pacote firebird3.0-server (scripts/setup.sh o instala)"
  mkdir -p "$state/lock" "$state/tmp" "$state/data/ARQ$year"

  # A root of symbolic links leaves the character sets undefined: copy it with links
  # followed, all but the headers, which the server does not need.
  mkdir -p "$state/root"
  local entry
  for entry in "$package_root"/*; do
    case "$(basename "$entry")" in
      include|firebird.conf|databases.conf) ;;
      *) cp -rL "$entry" "$state/root/" ;;
    esac
  done
  cp /var/lib/firebird/3.0/system/security3.fdb "$state/security3.fdb"

  local port
  port="$(free_port)"
  cat > "$state/root/firebird.conf" <<EOF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $port
SecurityDatabase = $state/security3.fdb
ServerMode = Super
DatabaseAccess = Restrict $state/data
EOF
  printf 'security.db = %s/security3.fdb\n' "$state" > "$state/root/databases.conf"
  echo "$port" > "$state/port"

  local password
  password="$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')"
  echo "$password" > "$state/password"
  chmod 600 "$state/password"
  printf "CREATE USER %s PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" "$test_user" "$password" \
    | private_isql "$state" -user SYSDBA "$state/security3.fdb" >/dev/null

  local database="$state/data/ARQ$year/KIVO$year.FDB"
  local fixtures=("$here/tests/support/fixture.sql")
  local extra
  for extra in "$here"/tests/support/fixture-*.sql; do
    [ -e "$extra" ] && fixtures+=("$extra")
  done
  FIREBIRD="$state/root" FIREBIRD_LOCK="$state/lock" FIREBIRD_TMP="$state/tmp" \
    bash "$here/scripts/create-database.sh" "$database" "${fixtures[@]}"
  # The station user owns nothing: it gets every table and sequence, as a suite user does.
  cat > "$state/grants.sql" <<EOF
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE name VARCHAR(63);
BEGIN
  FOR SELECT TRIM(RDB\$RELATION_NAME) FROM RDB\$RELATIONS
      WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 INTO :name DO
    EXECUTE STATEMENT 'GRANT ALL ON "' || name || '" TO $test_user';
  FOR SELECT TRIM(RDB\$GENERATOR_NAME) FROM RDB\$GENERATORS
      WHERE COALESCE(RDB\$SYSTEM_FLAG, 0) = 0 INTO :name DO
    EXECUTE STATEMENT 'GRANT USAGE ON SEQUENCE "' || name || '" TO $test_user';
END^
SET TERM ; ^
COMMIT;
EOF
  private_isql "$state" -user "${KIVO_DB_USER:-KRVKIVO8}" "$database" -i "$state/grants.sql"
}

# The server records itself before it runs (switching off takes turns on the run's lock too).
launch() {
  local state="$1"
  record_self "$state" server
  export FIREBIRD="$state/root" FIREBIRD_LOCK="$state/lock" FIREBIRD_TMP="$state/tmp"
  exec setsid "$server" >>"$state/server.log" 2>&1 </dev/null
}

start_locked() {
  local state="$1"
  # The end of the run takes the port away: a start that comes after it starts nothing.
  [ -f "$state/port" ] || fail "servidor não preparado em $state"
  local port pid
  port="$(cat "$state/port")"
  # Started twice: the server that runs stays the one recorded, and no second one is started.
  if ! pid="$(recorded "$state" server)"; then
    launch "$state" &
    pid=$!
  fi
  local tries
  for tries in $(seq 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  cat "$state/server.log" >&2
  fail "o servidor não respondeu na porta $port"
}

# SIGTERM stops the server as an administrator does; SIGKILL switches it off. Only the server
# this script started: a pid that now names another process is left alone.
stop_locked() {
  stop_recorded "$1" server "$2"
}

start() { locked "$1" start_locked "$1"; }
stop() { locked "$1" stop_locked "$1" TERM; }
switch_off() { locked "$1" stop_locked "$1" KILL; }

# At the end of the run, any process still on the run's Firebird root (the server, or embedded
# tools of the preparation) is one that nothing recorded.
strays() {
  grep -lzxF "FIREBIRD=$1/root" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}
stray_text="test-server: um processo do servidor de teste ficou sem registro e foi encerrado"

# The end of the run takes the port away, so that no start comes after it.
close() {
  rm -f "$1/port"
  stop_locked "$1" TERM
}

run() {
  local state
  begin_run
  prepare "$state"
  start "$state"
  export KIVO_TEST_SERVER="127.0.0.1/$(cat "$state/port")"
  export KIVO_TEST_SERVER_DATA="$state/data/"
  export KIVO_TEST_SERVER_USER="$test_user"
  KIVO_TEST_SERVER_PASSWORD="$(cat "$state/password")"
  export KIVO_TEST_SERVER_PASSWORD
  export KIVO_TEST_SERVER_STATE="$state"
  export KIVO_TEST_SERVER_SCRIPT="$script"
  run_command "$state" "$@"
}

command="${1:-}"
[ $# -gt 0 ] && shift
case "$command" in
  run) [ $# -gt 0 ] || fail "uso: $0 run <comando> [argumentos...]"; run "$@" ;;
  start|stop) [ $# -eq 1 ] || fail "uso: $0 $command <pasta do servidor>"; "$command" "$1" ;;
  kill) [ $# -eq 1 ] || fail "uso: $0 kill <pasta do servidor>"; switch_off "$1" ;;
  watch) [ $# -eq 3 ] || fail "uso interno: $0 watch <pasta> <pid> <início>"; watch_over "$@" ;;
  *) fail "uso: $0 run <comando> | start <pasta> | stop <pasta> | kill <pasta>" ;;
esac
