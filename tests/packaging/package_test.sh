#!/usr/bin/env bash
# Builds the Debian package from this build folder, checks its control fields and contents,
# has lintian check it against Debian's policy (an error fails; the warnings left are listed),
# unpacks it into an empty root and starts the program from there with a wrong first argument:
# every library it needs must resolve and it must end with the known message.
#   package_test.sh <build folder> <prompt-answering library>
set -euo pipefail
build="$1"
answer="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FALHA: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; }
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
deb="$work/out/kivo-cheque_${version}-1_amd64.deb"
[ -f "$deb" ] || fail "pacote $deb não gerado ($(ls "$work/out"))"

[ "$(dpkg-deb --field "$deb" Package)" = kivo-cheque ] || fail "nome do pacote"
[ "$(dpkg-deb --field "$deb" Architecture)" = amd64 ] || fail "arquitetura"
depends="$(dpkg-deb --field "$deb" Depends)"
for needed in libqt6widgets6 libqt6printsupport6 libqt6serialport6 qt6-qpa-plugins libfbclient2 \
              firebird3.0-server-core fonts-liberation cups-client passwd firebird3.0-utils; do
  grep -qw -- "$needed" <<<"$depends" || fail "dependência $needed ausente: $depends"
done
# Every dependency must be a package this system knows.
for package in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/ //g'); do
  apt-cache show "$package" >/dev/null 2>&1 || fail "dependência desconhecida: $package"
done

# The upgrade needs isql-fb: a dependency, not a recommendation that apt may leave out.
[ -z "$(dpkg-deb --field "$deb" Recommends)" ] || fail "recomendações: $(dpkg-deb --field "$deb" Recommends)"

command -v lintian >/dev/null || fail "falta o lintian (scripts/setup.sh o instala)"
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log" >&2; fail "lintian: erros no pacote"; }
sed 's/^/lintian: /' "$work/lintian.log"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for path in usr/lib/kivo-cheque/kivo-cheque usr/share/applications/kivo-cheque.desktop \
            usr/share/icons/hicolor/scalable/apps/kivo-cheque.svg usr/share/kivo-cheque/schema/module.sql \
            usr/share/kivo-cheque/schema/suite.sql \
            usr/share/kivo-cheque/demo/demo-data.sql usr/share/doc/kivo-cheque/copyright \
            usr/share/doc/kivo-cheque/changelog.Debian.gz usr/share/man/man1/kivo-cheque.1.gz; do
  [ -e "$root/$path" ] || fail "arquivo ausente no pacote: $path"
done
[ -x "$root/usr/bin/kivo-cheque" ] || fail "lançador do programa"
for script in postinst postrm; do
  # grep reads the whole list: one that stops at the first match could leave tar writing to a
  # closed pipe, and the pipeline would fail for a script that is there.
  dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -x "./$script" >/dev/null || fail "script $script ausente"
done
grep -qx 'Exec=kivo-cheque ok' "$root/usr/share/applications/kivo-cheque.desktop" || fail "entrada de menu"
if missing="$(ldd "$root/usr/lib/kivo-cheque/kivo-cheque" | grep 'not found')"; then
  fail "bibliotecas não encontradas: $missing"
fi
# Each library the program links comes from a package its dependencies name, not from one that
# another dependency happens to bring along today.
named=" $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | tr '\n' ' ') "
for library in $(objdump -p "$root/usr/lib/kivo-cheque/kivo-cheque" | awk '$1 == "NEEDED" {print $2}'); do
  path="$(PATH="$PATH:/usr/sbin:/sbin" ldconfig -p | awk -v l="$library" '$1 == l {print $NF; exit}')"
  owner="$(dpkg -S "/usr$path" 2>/dev/null || dpkg -S "$path" 2>/dev/null)" || fail "biblioteca $library sem pacote"
  package="${owner%%:*}"
  [[ "$named" == *" $package "* ]] || fail "a biblioteca $library vem de $package, que as dependências não citam: $depends"
done

status=0
mkdir "$work/estacao"
KIVO_PASTA_ESTACAO="$work/estacao" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$answer" timeout 60 "$root/usr/bin/kivo-cheque" xyz \
  >"$work/run.log" 2>&1 || status=$?
[ "$status" -ne 124 ] || fail "o programa não terminou"
grep -qF 'Este programa só pode ser executado pelo Módulo Contas !' "$work/run.log" \
  || { cat "$work/run.log" >&2; fail "mensagem de início indevido não mostrada"; }
echo "pacote $(basename "$deb") verificado"
