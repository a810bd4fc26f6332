#!/usr/bin/env bash
# Creates a Firebird database file (embedded engine) with the module's schema and the
# suite's tables, then loads the given data scripts.
#   scripts/create-database.sh <database file> [data.sql ...]
# User and password: KIVO_DB_USER / KIVO_DB_PASSWORD (defaults KRVKIVO8 / quib).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
database="$1"; shift
user="${KIVO_DB_USER:-KRVKIVO8}"
password="${KIVO_DB_PASSWORD:-quib}"

rm -f "$database"
mkdir -p "$(dirname "$database")"
creation="$(mktemp)"
trap 'rm -f "$creation"' EXIT
# The path goes into a quoted SQL literal: double any quote it holds.
printf "CREATE DATABASE '%s' USER '%s' PASSWORD '%s' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;\n" \
  "${database//\'/\'\'}" "$user" "$password" > "$creation"
isql-fb -q -b -i "$creation"

for script in "$here/src/data/schema/suite.sql" "$here/src/data/schema/module.sql" "$@"; do
  output="$(isql-fb -q -b -e -ch UTF8 -user "$user" -password "$password" "$database" -i "$script" 2>&1)" || {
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
