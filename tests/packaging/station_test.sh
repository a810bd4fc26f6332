#!/usr/bin/env bash
# The Debian package on a station of ordinary users, in a clean Debian 12 root: installed with
# apt-get (so that its dependencies resolve from the mirror) and the station set up as the
# README's administrator section tells, against the private test server (scripts/test-server.sh
# run). Then:
#   - ana, of the station's group, with the umask 022 of a clerk's session, issues a cheque on
#     the simulated device against the server's database: the spool folder her print makes is
#     the group's to write, and the cheque is in the register with her entity;
#   - bruno, of the group too, finds the printer ana left chosen and writes in her spool, but
#     can neither change, replace nor delete KIVO.INI, and a KIVO.INI he puts in the station
#     folder is not read;
#   - carlos, outside the group, is told that the station's settings cannot be read and which
#     group he lacks; dora, outside Debian's firebird group, is told so on a local database;
#   - the upgrade run by a station user says who runs it;
#   - removing the package keeps the station; purging it removes it, but for the cheques not
#     yet recorded.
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
settings=/etc/kivo-cheque
for expected in "$station root:kivo-cheque 2770" "$station/spool root:kivo-cheque 2770" "$settings root:root 755"; do
  folder="${expected%% *}"
  [ "$(in_root stat -c '%n %U:%G %a' "$folder")" = "$expected" ] || fail "pasta: $(in_root stat -c '%n %U:%G %a' "$folder")"
done
in_root sh -c 'command -v isql-fb' >/dev/null || fail "isql-fb não foi instalado com o pacote"

# The administrator, as the README says: the clerks and their entity, KIVO.INI and ParamCheque.ini.
in_root useradd -m -G kivo-cheque ana
in_root useradd -m -G kivo-cheque bruno
in_root useradd -m -G kivo-cheque dora
in_root useradd -m carlos
for clerk in ana bruno dora; do
  in_root runuser -u "$clerk" -- sh -c 'mkdir -p ~/.config && printf "[General]\nEMPRESA=1\n" > ~/.config/KIVO8.ini'
done
in_root install -m 640 -g kivo-cheque /usr/share/kivo-cheque/demo/KIVO.INI.in "$settings/KIVO.INI"
in_root install -m 660 -g kivo-cheque /usr/share/kivo-cheque/demo/ParamCheque.ini.in "$station/ParamCheque.ini"
sed -i -e "s|^Ano=.*|Ano=2024|; s|^Servidor=.*|Servidor=$KIVO_TEST_SERVER|; s|^Caminho_Base_Dados=.*|Caminho_Base_Dados=$KIVO_TEST_SERVER_DATA|" \
    -e "s|^Diretorio_Servidor=.*|Diretorio_Servidor=$station/dados/|" \
    -e "s|^Usuario_Base_Dados=.*|Usuario_Base_Dados=$KIVO_TEST_SERVER_USER|; s|^Senha_Base_Dados=.*|Senha_Base_Dados=$KIVO_TEST_SERVER_PASSWORD|" \
    "$root$settings/KIVO.INI"
sed -i -e "s|@SPOOL@|$station/spool|" "$root$station/ParamCheque.ini"

cp "$answer" "$root/usr/local/lib/libkivo_prompt_answer.so"
cp "$driver" "$root/usr/local/lib/libkivo_station_driver.so"
# The program started from the menu entry's command, as one user with a session's usual umask,
# with the test's libraries.
as_user() {
  local user="$1"; shift
  local command
  command="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/kivo-cheque.desktop")"
  in_root runuser -u "$user" -- sh -c 'umask 022; exec "$@"' sh env HOME="/home/$user" QT_QPA_PLATFORM=offscreen \
    LD_PRELOAD="/usr/local/lib/libkivo_prompt_answer.so /usr/local/lib/libkivo_station_driver.so" "$@" \
    timeout 120 $command BAIXA 502
}

registered() {
  printf "SET HEADING OFF;\nSELECT COUNT(*) FROM CHEQUE_CONTROLE WHERE CHEQUE = '850002' AND IMPRESSORA = 'BEMATECH' AND EMPRESA = 1;\n" \
    | ISC_USER="$KIVO_TEST_SERVER_USER" ISC_PASSWORD="$KIVO_TEST_SERVER_PASSWORD" \
      isql-fb -q "$KIVO_TEST_SERVER:${KIVO_TEST_SERVER_DATA}ARQ2024/KIVO2024.FDB" | tr -d ' \n'
}
before="$(registered)"

# The spool as the first clerk's print makes it, when the package's is gone.
in_root rmdir "$station/spool"
as_user ana KIVO_TESTE_IMPRESSORA=ckBematech "KIVO_TESTE_CAMPOS=edBanco=001;edAgencia=0123-4" \
  >"$work/ana.log" 2>&1 || { cat "$work/ana.log" >&2; fail "o programa de ana terminou com erro"; }
grep -q 'condutor: impressão terminada' "$work/ana.log" || { cat "$work/ana.log" >&2; fail "ana não imprimiu"; }
grep -q 'Bematech_DP_ImprimeCheque("001", "1.000,00"' "$root$station/spool/transcricao.txt" \
  || { cat "$work/ana.log" "$root$station/spool/transcricao.txt" >&2; fail "o cheque não chegou ao dispositivo simulado"; }
[ "$(registered)" = $((before + 1)) ] || { cat "$work/ana.log" >&2; fail "o cheque impresso por ana não está no registro com a entidade 1"; }
[ "$(in_root stat -c '%U:%G %A' "$station/spool")" = "ana:kivo-cheque drwxrwsr-x" ] \
  || fail "spool feito por ana: $(in_root stat -c '%U:%G %A' "$station/spool")"

# bruno: KIVO.INI is beyond his reach, and one he leaves in the station folder is not read.
for attempt in "echo >> $settings/KIVO.INI" "rm -f $settings/KIVO.INI" "mv $settings/KIVO.INI /tmp/" \
               "cp /etc/hostname $settings/KIVO.INI"; do
  if in_root runuser -u bruno -- sh -c "$attempt" 2>/dev/null; then fail "bruno conseguiu: $attempt"; fi
done
in_root runuser -u bruno -- sh -c "printf '[KIVO]\nServidor=192.0.2.1/3050\nSenha_Base_Dados=outra\n' > $station/KIVO.INI"
as_user bruno >"$work/bruno.log" 2>&1 || { cat "$work/bruno.log" >&2; fail "o programa de bruno terminou com erro"; }
grep -q 'condutor: marcado ckBematech' "$work/bruno.log" \
  || { cat "$work/bruno.log" >&2; fail "bruno não vê a impressora que ana escolheu"; }
! grep -q 'Erro ao gravar' "$work/bruno.log" || { cat "$work/bruno.log" >&2; fail "bruno não grava no spool de ana"; }
grep -q 'Bematech_DP_IniciaPorta("COM1") = 1' "$root$station/spool/transcricao.txt" \
  || { cat "$root$station/spool/transcricao.txt" >&2; fail "a porta do modelo não foi aberta"; }
! grep -q 'Bematech_DP_IniciaPorta("")' "$root$station/spool/transcricao.txt" || fail "porta aberta sem nome"

# Every file and folder the station's users made is theirs and their group's alone, and each
# folder the group's to write.
while read -r mode group kind path; do
  [ "$group" = kivo-cheque ] || fail "$path: grupo $group"
  if [ "$kind" = d ]; then
    [ $((8#$mode & 8#2070)) -eq $((8#2070)) ] || fail "$path: pasta de modo $mode"
  else
    [ $((8#$mode & 8#007)) -eq 0 ] || fail "$path: arquivo de modo $mode"
  fi
done < <(in_root find "$station" -newer "$settings/KIVO.INI" ! -name KIVO.INI -printf '%m %g %y %p\n')

# carlos, outside the group, and dora, outside Debian's firebird group on a local database.
if in_root runuser -u carlos -- cat "$settings/KIVO.INI" >/dev/null 2>&1; then
  fail "carlos, fora do grupo, leu o KIVO.INI"
fi
as_user carlos >"$work/carlos.log" 2>&1 || true
grep -q "As configurações da estação não podem ser lidas: o usuário carlos não tem permissão para ler $settings/KIVO.INI" "$work/carlos.log" \
  && grep -q 'no grupo kivo-cheque (usermod -aG kivo-cheque carlos)' "$work/carlos.log" \
  || { cat "$work/carlos.log" >&2; fail "carlos não foi informado do grupo que lhe falta"; }
# Debian's Firebird server makes the firebird group and the engine's lock folder so.
in_root groupadd --system firebird
in_root install -d -g firebird -m 0770 /tmp/firebird
in_root install -d -g kivo-cheque -m 2770 /srv/treino
printf '[KIVO]\nAno=2024\nServidor=\nSO_Servidor=LINUX\nCaminho_Base_Dados=/srv/treino/\n' > "$root/srv/treino/KIVO.INI"
as_user dora KIVO_PASTA_ESTACAO=/srv/treino >"$work/dora.log" 2>&1 || true
grep -q 'pasta de travas /tmp/firebird (grupo firebird): o usuário dora não está nesse grupo' "$work/dora.log" \
  && grep -q 'usermod -aG firebird dora' "$work/dora.log" \
  || { cat "$work/dora.log" >&2; fail "dora não foi informada do grupo firebird"; }

# The upgrade run by the station's database user: who runs it, and no statement echoed.
status=0
in_root env ISC_USER="$KIVO_TEST_SERVER_USER" ISC_PASSWORD="$KIVO_TEST_SERVER_PASSWORD" \
  /usr/share/kivo-cheque/upgrade-database.sh "$KIVO_TEST_SERVER:${KIVO_TEST_SERVER_DATA}ARQ2024/KIVO2024.FDB" \
  >"$work/upgrade.log" 2>&1 || status=$?
[ "$status" -ne 0 ] && grep -q 'Execute a atualização como dono da base de dados (.*) ou SYSDBA' "$work/upgrade.log" \
  && [ "$(wc -l <"$work/upgrade.log")" -le 3 ] || { cat "$work/upgrade.log" >&2; fail "atualização por quem não pode"; }

# Removed, the station stays; purged, it goes but for the cheques not yet recorded.
in_root dpkg -r kivo-cheque >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "dpkg -r"; }
for kept in "$settings/KIVO.INI" "$station/ParamCheque.ini" "$station/spool/transcricao.txt"; do
  [ -f "$root$kept" ] || fail "a remoção apagou $kept"
done
in_root getent group kivo-cheque >/dev/null || fail "a remoção apagou o grupo"
echo '[]' > "$root$station/CHEQUES_A_GRAVAR.JSON"
in_root dpkg --purge kivo-cheque >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; fail "dpkg --purge"; }
[ ! -e "$root$settings" ] || fail "a purga deixou $settings"
[ "$(in_root find "$station" -mindepth 1 -printf '%P\n')" = CHEQUES_A_GRAVAR.JSON ] \
  || fail "a purga deixou $(in_root find "$station" -mindepth 1 -printf '%P ')"
grep -q "ainda não gravados no registro ficaram em $station" "$work/purge.log" || { cat "$work/purge.log" >&2; fail "purga sem aviso"; }
in_root getent group kivo-cheque >/dev/null || fail "a purga apagou o grupo"

# A station set up when KIVO.INI lived in the station folder keeps it when the package comes.
in_root install -m 640 -o bruno -g kivo-cheque /etc/hostname "$station/Kivo.ini"
in_root dpkg -i /srv/kivo-cheque.deb >"$work/reinstall.log" 2>&1 || { cat "$work/reinstall.log" >&2; fail "dpkg -i"; }
[ "$(in_root stat -c '%U:%G %a' "$settings/KIVO.INI")" = "root:kivo-cheque 640" ] && [ ! -e "$root$station/Kivo.ini" ] \
  || fail "KIVO.INI da pasta da estação não passou para $settings"
echo "estação de usuários comuns verificada"
