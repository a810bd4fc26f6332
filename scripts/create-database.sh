#!/usr/bin/env bash
# Creates a Firebird database file (embedded engine) with the module's schema and the
# suite's tables, then loads the given data scripts.
#   scripts/create-database.sh [--replace] <database file> [data.sql ...]
# An existing file is kept (a mistyped path must not cost a year's data) unless --replace
# is given. User and password: KIVO_DB_USER / KIVO_DB_PASSWORD (defaults KRVKIVO8 / quib);
# they reach isql through its environment, never its command line, which every user of the
# machine can read in the process list.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
replace=no
if [ "${1:-}" = --replace ]; then
  replace=yes
  shift
fi
[ $# -ge 1 ] || { echo "uso: $0 [--replace] <arquivo da base> [dados.sql ...]" >&2; exit 2; }
database="$1"; shift
export ISC_USER="${KIVO_DB_USER:-KRVKIVO8}"
export ISC_PASSWORD="${KIVO_DB_PASSWORD:-quib}"

if [ -e "$database" ] || [ -L "$database" ]; then
  if [ "$replace" != yes ]; then
    echo "O arquivo $database já existe e não foi alterado. Para substituí-lo por uma base nova, use --replace." >&2
    exit 1
  fi
  rm -f "$database"
fi
mkdir -p "$(dirname "$database")"
creation="$(mktemp)"
trap 'rm -f "$creation"' EXIT
chmod 600 "$creation"
# The statement file holds the password: it is readable by this user only. The path goes
# into a quoted SQL literal: double any quote it holds.
printf "CREATE DATABASE '%s' USER '%s' PASSWORD '%s' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;\n" \
  "${database//\'/\'\'}" "${ISC_USER//\'/\'\'}" "${ISC_PASSWORD//\'/\'\'}" > "$creation"
isql-fb -q -b -i "$creation"

for script in "$here/src/data/schema/suite.sql" "$here/src/data/schema/module.sql" "$@"; do
  output="$(isql-fb -q -b -e -ch UTF8 "$database" -i "$script" 2>&1)" || {
    echo "$output" >&2
    echo "Falha ao executar $script" >&2
    exit 1
  }
  # isql reports some errors without failing: any message is a failure here.
  if grep -qiE '^(Statement failed|SQLSTATE|Dynamic SQL Error|Token unknown|unsuccessful)' <<<"$output"; then
    echo "$output" >&2
    echo "Falha ao executar $script" >&2
    exit 1
  fi
done
