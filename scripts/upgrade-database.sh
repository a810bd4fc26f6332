#!/usr/bin/env bash
# Brings a suite database up to what the cheque module needs: applies the numbered steps of
# module.sql that are missing and lists the steps recorded in the database. Safe to run any
# number of times; it changes no row of the suite's tables.
#   scripts/upgrade-database.sh <database>
# <database> is a file path (embedded engine) or "host[/port]:path" on a Firebird server.
# Run it as the database's owner or SYSDBA, named by the Firebird client's own variables
# ISC_USER and ISC_PASSWORD (never on the command line, where the process list shows it);
# without them the suite's user KRVKIVO8 is asked for its password.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -eq 1 ] || { echo "uso: $0 <base de dados>" >&2; exit 2; }
database="$1"

steps=""
for candidate in "$here/../src/data/schema/module.sql" "$here/../share/kivo-cheque/schema/module.sql" \
                 /usr/share/kivo-cheque/schema/module.sql; do
  [ -f "$candidate" ] && { steps="$candidate"; break; }
done
[ -n "$steps" ] || { echo "module.sql não encontrado" >&2; exit 1; }

export ISC_USER="${ISC_USER:-KRVKIVO8}"
if [ -z "${ISC_PASSWORD:-}" ]; then
  read -r -s -p "Senha de $ISC_USER: " ISC_PASSWORD
  echo
  export ISC_PASSWORD
fi

# Only the database's owner, SYSDBA or an RDB$ADMIN may create what the steps create: anyone
# else is told who runs it before a step is tried.
who="$(isql-fb -q -b -ch UTF8 "$database" 2>&1 <<'SQL'
SET HEADING OFF;
SELECT '<' || TRIM(CURRENT_USER) || '|' || TRIM(CURRENT_ROLE) || '|' || TRIM(MON$OWNER) || '>' FROM MON$DATABASE;
SQL
)" || {
  echo "$who" >&2
  echo "Não foi possível abrir a base de dados $database como $ISC_USER." >&2
  exit 1
}
IFS='|' read -r user role owner <<<"$(sed -n 's/.*<\(.*\)>.*/\1/p' <<<"$who")"
if [ "$user" != "$owner" ] && [ "$user" != SYSDBA ] && [ "$role" != 'RDB$ADMIN' ]; then
  echo "O usuário $user não pode atualizar a base de dados $database." >&2
  echo "Execute a atualização como dono da base de dados ($owner) ou SYSDBA, por exemplo:" >&2
  echo "    ISC_USER=SYSDBA $0 $database" >&2
  exit 1
fi

output="$(isql-fb -q -b -ch UTF8 "$database" -i "$steps" 2>&1)" || {
  echo "$output" >&2
  echo "A atualização parou no erro acima; os passos já aplicados ficam registrados." >&2
  exit 1
}
# isql reports some errors without failing: any message is a failure here.
if grep -qiE '^(Statement failed|SQLSTATE|Dynamic SQL Error|Token unknown|unsuccessful|no permission)' <<<"$output"; then
  echo "$output" >&2
  echo "A atualização parou no erro acima; os passos já aplicados ficam registrados." >&2
  exit 1
fi
echo "Passos registrados na base de dados:"
isql-fb -q -b -ch UTF8 "$database" <<'SQL'
SET HEADING OFF;
SELECT PASSO, DESCRICAO, CAST(APLICADO_EM AS VARCHAR(24)), APLICADO_POR FROM CHEQUE_ATUALIZACAO ORDER BY PASSO;
SQL
