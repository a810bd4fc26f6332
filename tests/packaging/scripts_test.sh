#!/usr/bin/env bash
# The scripts a user or CI runs, on their faults:
#   - create-database.sh keeps an existing file unless asked to replace it, and never puts
#     the password on a command line;
#   - test-server.sh stops only the server it started (test_server_test.sh checks that the
#     server ends with its run);
#   - the fuzzing pass fails when the fuzz build fails.
#   scripts_test.sh <source folder>
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
work="$(mktemp -d)"
started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FALHA: $*" >&2; exit 1; }

# A stand-in for isql-fb that records its arguments and the password it was handed.
mkdir -p "$work/bin"
cat > "$work/bin/isql-fb" <<'FAKE'
#!/bin/sh
printf '%s\n' "$*" >> "$FAKE_LOG.args"
printf '%s\n' "${ISC_PASSWORD:-}" >> "$FAKE_LOG.env"
FAKE
chmod +x "$work/bin/isql-fb"
export FAKE_LOG="$work/isql"

database="$work/ARQ2024/KIVO2024.FDB"
mkdir -p "$(dirname "$database")"
echo "dados de um ano" > "$database"
if PATH="$work/bin:$PATH" bash "$source_dir/scripts/create-database.sh" "$database" 2>"$work/refused.log"; then
  fail "create-database.sh substituiu um arquivo existente sem --replace"
fi
[ "$(cat "$database")" = "dados de um ano" ] || fail "o arquivo existente foi alterado"
grep -q -- '--replace' "$work/refused.log" || fail "a recusa não diz como substituir: $(cat "$work/refused.log")"
[ ! -e "$FAKE_LOG.args" ] || fail "isql-fb foi chamado apesar da recusa"

KIVO_DB_PASSWORD='s3gr3do-da-base' PATH="$work/bin:$PATH" \
  bash "$source_dir/scripts/create-database.sh" --replace "$database" "$work/dados.sql"
[ ! -e "$database" ] || fail "--replace não removeu o arquivo antigo (o isql-fb de teste não cria outro)"
grep -q 's3gr3do-da-base' "$FAKE_LOG.args" && fail "a senha apareceu na linha de comando: $(cat "$FAKE_LOG.args")"
[ "$(sort -u "$FAKE_LOG.env")" = 's3gr3do-da-base' ] || fail "a senha não chegou ao isql-fb pelo ambiente"

# A recorded server pid that now names another process: stop leaves that process alone.
state="$work/state"
mkdir -p "$state"
sleep 300 & other=$!
started+=("$other")
echo "$other" > "$state/server.pid"
echo 1 > "$state/server.started"
bash "$source_dir/scripts/test-server.sh" stop "$state"
kill -0 "$other" 2>/dev/null || fail "test-server.sh stop matou um processo que não era o seu servidor"
stat="$(cat "/proc/$other/stat")"; stat="${stat##*) }"
cut -d' ' -f20 <<<"$stat" > "$state/server.started"
echo "$other" > "$state/server.pid"
bash "$source_dir/scripts/test-server.sh" stop "$state"
sleep 0.5
kill -0 "$other" 2>/dev/null && fail "test-server.sh stop não parou o processo registrado"

# The fuzzing pass with a build that fails must fail too.
cat > "$work/bin/cmake" <<'FAKE'
#!/bin/sh
echo "erro de compilação simulado" >&2
exit 1
FAKE
chmod +x "$work/bin/cmake"
if PATH="$work/bin:$PATH" bash "$source_dir/scripts/fuzz.sh" 1 >"$work/fuzz.log" 2>&1; then
  fail "fuzz.sh terminou bem com a compilação falhando: $(cat "$work/fuzz.log")"
fi
grep -q 'erro de compilação simulado' "$work/fuzz.log" || fail "fuzz.sh não mostrou a falha: $(cat "$work/fuzz.log")"

echo "scripts verificados"
