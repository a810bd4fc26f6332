#!/usr/bin/env bash
# Sets everything up, builds, lays out a demo installation in demo-install/ and starts the
# program on it, as the suite's accounts module would ("kivo-cheque ok").
# Without a display the program runs under a virtual one and a screenshot is left behind.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
scripts/setup.sh
scripts/build.sh

year=2024
install="$root/demo-install"
program="$install/programa"
data="$install/dados"
rm -rf "$install"
mkdir -p "$program" "$data/RTM" "$data/ARQ$year" "$install/spool" "$install/config"

echo "Criando a base de dados de demonstração..."
# The shared demo data first, then each screen's own rows (demo-*.sql), in name order.
mapfile -t demo_scripts < <(ls "$root"/demo/demo-*.sql | LC_ALL=C sort)
scripts/create-database.sh "$data/ARQ$year/KIVO$year.FDB" "${demo_scripts[@]}"

cp build/src/app/kivo-cheque "$program/"
sed -e "s|@ANO@|$year|g" -e "s|@DADOS@|$data/|g" demo/KIVO.INI.in > "$program/KIVO.INI"
sed -e "s|@SPOOL@|$install/spool|g" demo/ParamCheque.ini.in > "$program/ParamCheque.ini"

# The entity the demo user works for, where the program reads the user's registry key.
export XDG_CONFIG_HOME="$install/config"
printf '[General]\nMULT=SIM\nEMPRESA=1\n' > "$XDG_CONFIG_HOME/KIVO8.ini"

echo "Instalação de demonstração em $install"
cd "$program"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./kivo-cheque ok
fi

shot="$install/tela.png"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  ./kivo-cheque ok & app=$!
  sleep 6
  import -window root "$1"
  kill $app 2>/dev/null || true
  for i in $(seq 1 20); do kill -0 $app 2>/dev/null || break; sleep 0.5; done
  kill -KILL $app 2>/dev/null || true
  wait $app 2>/dev/null || true
' _ "$shot"
echo "Sem tela disponível: o programa rodou numa tela virtual; a imagem está em $shot"
