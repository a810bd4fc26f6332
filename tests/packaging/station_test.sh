#!/usr/bin/env bash
# The Debian package on a station of ordinary users, in a clean Debian 12 root: installed with
# apt-get (so that its dependencies resolve from the mirror) and the station set up as the
# README tells an administrator, against the private test server (scripts/test-server.sh run).
# Then:
#   - ana, of the station's group, starts the program, issues a cheque on the simulated
#     device against the server's database, and the cheque is in the register;
#   - bruno, of the group too, starts it and finds the printer ana left chosen;
#   - carlos, outside the group, cannot read KIVO.INI nor the station's files.
# The Debian root and the packages it downloaded stay in the build folder for the next run.
#   station_test.sh <build folder> <message-answering library> <driver library>
set -euo pipefail
build="$(cd "$1" && pwd)"
answer="$2"
driver="$3"
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FALHA: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || skip "uma raiz Debian para o teste requer root"
command -v debootstrap >/dev/null || skip "falta o debootstrap (pacote debootstrap)"
[ -n "${KIVO_TEST_SERVER:-}" ] || skip "sem o servidor de teste (scripts/test-server.sh run ...)"
mirror="${KIVO_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
cache="$build/debian-root"
work="$(mktemp -d)"
root="$work/root"
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

mkdir -p "$cache/archives"
if [ ! -f "$cache/base.tar" ]; then
  rm -rf "$cache/new"
  debootstrap --variant=minbase bookworm "$cache/new" "$mirror" >"$cache/debootstrap.log" 2>&1 \
    || { tail -n 20 "$cache/debootstrap.log" >&2; rm -rf "$cache/new"; fail "debootstrap"; }
  tar -C "$cache/new" -cf "$cache/base.tar.part" . && mv "$cache/base.tar.part" "$cache/base.tar"
  rm -rf "$cache/new"
fi
mkdir "$root"
tar -C "$root" -xf "$cache/base.tar"
mount -t proc proc "$root/proc"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$cache"/archives/*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
cp "$work"/out/kivo-cheque_*_amd64.deb "$root/srv/kivo-cheque.deb"
in_root apt-get update >"$work/apt.log" 2>&1 || { tail -n 20 "$work/apt.log" >&2; fail "apt-get update"; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends /srv/kivo-cheque.deb \
  >>"$work/apt.log" 2>&1 || { tail -n 40 "$work/apt.log" >&2; fail "apt-get install do pacote"; }
cp -u "$root"/var/cache/apt/archives/*.deb "$cache/archives/"

station=/var/lib/kivo-cheque
folder="$(in_root stat -c '%U:%G %a' "$station")"
[ "$folder" = "root:kivo-cheque 2770" ] || fail "pasta da estação: $folder"

# The administrator, as the README says: the clerks, KIVO.INI and ParamCheque.ini.
in_root useradd -m -G kivo-cheque ana
in_root useradd -m -G kivo-cheque bruno
in_root useradd -m carlos
in_root install -d -g kivo-cheque -m 2770 "$station/spool"
cat > "$root$station/KIVO.INI" <<INI
[KIVO]
Ano=2024
Servidor=$KIVO_TEST_SERVER
SO_Servidor=LINUX
Caminho_Base_Dados=$KIVO_TEST_SERVER_DATA
Diretorio_Servidor=$station/dados/
Usuario_Base_Dados=$KIVO_TEST_SERVER_USER
Senha_Base_Dados=$KIVO_TEST_SERVER_PASSWORD
INI
sed -e "s|@SPOOL@|$station/spool|" "$root/usr/share/kivo-cheque/demo/ParamCheque.ini.in" \
  > "$root$station/ParamCheque.ini"
in_root chgrp kivo-cheque "$station/KIVO.INI" "$station/ParamCheque.ini"
in_root chmod 640 "$station/KIVO.INI"
in_root chmod 660 "$station/ParamCheque.ini"

cp "$answer" "$root/usr/local/lib/libkivo_prompt_answer.so"
cp "$driver" "$root/usr/local/lib/libkivo_station_driver.so"
# The program started from the menu entry's command, as one user, with the test's libraries.
as_user() {
  local user="$1"; shift
  local command
  command="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/kivo-cheque.desktop")"
  in_root runuser -u "$user" -- env HOME="/home/$user" QT_QPA_PLATFORM=offscreen \
    LD_PRELOAD="/usr/local/lib/libkivo_prompt_answer.so /usr/local/lib/libkivo_station_driver.so" "$@" \
    timeout 120 $command BAIXA 502
}

registered() {
  printf "SET HEADING OFF;\nSELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE CHEQUE = '850002' AND IMPRESSORA = 'BEMATECH';\n" \
    | ISC_USER="$KIVO_TEST_SERVER_USER" ISC_PASSWORD="$KIVO_TEST_SERVER_PASSWORD" \
      isql-fb -q "$KIVO_TEST_SERVER:${KIVO_TEST_SERVER_DATA}ARQ2024/KIVO2024.FDB" | tr -d ' \n'
}
before="$(registered)"

as_user ana KIVO_TESTE_IMPRESSORA=ckBematech "KIVO_TESTE_CAMPOS=edBanco=001;edAgencia=0123-4" \
  >"$work/ana.log" 2>&1 || { cat "$work/ana.log" >&2; fail "o programa de ana terminou com erro"; }
grep -q 'condutor: impressão terminada' "$work/ana.log" || { cat "$work/ana.log" >&2; fail "ana não imprimiu"; }
grep -q 'Bematech_DP_ImprimeCheque("001", "1.000,00"' "$root$station/spool/transcricao.txt" \
  || { cat "$work/ana.log" "$root$station/spool/transcricao.txt" >&2; fail "o cheque não chegou ao dispositivo simulado"; }
[ "$(registered)" = $((before + 1)) ] || { cat "$work/ana.log" >&2; fail "o cheque impresso por ana não está no registro"; }

as_user bruno >"$work/bruno.log" 2>&1 || { cat "$work/bruno.log" >&2; fail "o programa de bruno terminou com erro"; }
grep -q 'condutor: marcado ckBematech' "$work/bruno.log" \
  || { cat "$work/bruno.log" >&2; fail "bruno não vê a impressora que ana escolheu"; }

# Every file the station's users made is theirs and their group's alone.
while read -r mode group path; do
  [ "$group" = kivo-cheque ] && [ $((8#$mode & 8#007)) -eq 0 ] || fail "$path: modo $mode, grupo $group"
done < <(in_root find "$station" -type f -newer "$station/KIVO.INI" -printf '%m %g %p\n')

if in_root runuser -u carlos -- cat "$station/KIVO.INI" >/dev/null 2>&1; then
  fail "carlos, fora do grupo, leu o KIVO.INI"
fi
echo "estação de usuários comuns verificada"
