#!/usr/bin/env bash
# Tests a Plochar .deb: lintian (when installed) must report no errors and only the warnings listed
# below; then `dpkg -i` puts every file in place, plochar-cli answers from /usr/bin and plochar starts,
# and `dpkg -r` leaves none of the package's files behind. Changes the system: runs as root, or
# through sudo. Refuses to run while a package named plochar is installed, or when a file of the
# package is already there (a `make install PREFIX=/usr`, say), so that it never removes what it did
# not install.
#   scripts/test-package.sh build-package/plochar_1.0_amd64.deb
set -euo pipefail

# Lintian warnings accepted, with the reason (none at present).
allowed_warnings=()

[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
deb=$(realpath "$1")
package=$(dpkg-deb -f "$deb" Package)
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
work=$(mktemp -d)
installed_by_us=0
cleanup() {
  if [ "$installed_by_us" -eq 1 ]; then
    echo "test-package: removing $package after a failure"
    "${sudo[@]}" dpkg --purge "$package" > /dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "test-package: FAIL: $*" >&2; exit 1; }

echo "== $deb"
dpkg-deb -f "$deb" Package Version Architecture Maintainer Section Depends Recommends
# The package's regular files and links, without the leading ".".
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|p' | grep -v '/$' > "$work/files"
[ -s "$work/files" ] || fail "the package holds no files"
for expected in /usr/bin/plochar /usr/bin/plochar-cli \
                /usr/share/applications/org.example.plochar.desktop \
                /usr/share/metainfo/org.example.plochar.metainfo.xml \
                /usr/share/icons/hicolor/48x48/apps/org.example.plochar.png \
                /usr/share/icons/hicolor/scalable/apps/org.example.plochar.svg \
                /usr/share/man/man1/plochar.1.gz /usr/share/man/man1/plochar-cli.1.gz \
                /usr/share/man/cs/man1/plochar.1.gz /usr/share/man/cs/man1/plochar-cli.1.gz \
                /usr/share/bash-completion/completions/plochar-cli \
                /usr/share/doc/"$package"/copyright /usr/share/doc/"$package"/changelog.gz; do
  grep -qxF "$expected" "$work/files" || fail "$expected is not in the package"
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends does not name the Qt libraries"

echo "== lintian"
if command -v lintian > /dev/null; then
  lintian --tag-display-limit 0 "$deb" > "$work/lintian" 2>&1 || true
  cat "$work/lintian"
  errors=$(grep -c '^E: ' "$work/lintian" || true)
  unexpected=0
  while IFS= read -r line; do
    tag=$(sed -E 's/^W: [^ ]+: ([^ ]+).*/\1/' <<< "$line")
    printf '%s\n' "${allowed_warnings[@]}" | grep -qxF "$tag" && continue
    echo "test-package: warning not in the accepted list: $line" >&2
    unexpected=$((unexpected + 1))
  done < <(grep '^W: ' "$work/lintian" || true)
  [ "$errors" -eq 0 ] || fail "lintian reports $errors error(s)"
  [ "$unexpected" -eq 0 ] || fail "lintian reports $unexpected warning(s) not accepted"
  echo "lintian: no errors, warnings only from the accepted list"
else
  echo "lintian is not installed (packaging/install-deps.sh installs it): skipped"
fi

echo "== dpkg -i"
status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
case "$status" in
  ""|"un "*|"pn "*) ;;
  *) fail "$package is already installed ($status); remove it first (dpkg -r $package)" ;;
esac
while IFS= read -r file; do
  if [ -e "$file" ] || [ -L "$file" ]; then fail "$file already exists; the test would take it over"; fi
done < "$work/files"
installed_by_us=1
"${sudo[@]}" dpkg -i "$deb"
[ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package")" = "ii " ] || fail "$package is not installed after dpkg -i"
while IFS= read -r file; do
  [ -e "$file" ] || fail "$file is missing after dpkg -i"
done < "$work/files"
for program in /usr/bin/plochar /usr/bin/plochar-cli; do
  [ -x "$program" ] || fail "$program is not executable"
  if ldd "$program" | grep -q 'not found'; then
    ldd "$program" >&2
    fail "$program misses a library"
  fi
done

# A 10 x 10 square, as the desktop program saves it (CR LF).
printf '[0;0]\r\n[10;0]\r\n[10;10]\r\n[0;10]\r\n' > "$work/square.txt"
area=$(/usr/bin/plochar-cli area "$work/square.txt")
perimeter=$(/usr/bin/plochar-cli perimeter - < "$work/square.txt")
echo "installed plochar-cli: area $area, perimeter $perimeter"
[ "$area" = 100 ] || fail "plochar-cli area says '$area', not 100"
[ "$perimeter" = 40 ] || fail "plochar-cli perimeter says '$perimeter', not 40"

# The desktop program starts (offscreen, own settings) and is still running after 3 seconds.
mkdir -p "$work/home" && chmod 700 "$work/home"
rc=0
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=offscreen \
  timeout 3 /usr/bin/plochar > "$work/gui.log" 2>&1 || rc=$?
[ "$rc" -eq 124 ] || { cat "$work/gui.log" >&2; fail "installed plochar ended with code $rc within 3 seconds"; }
echo "installed plochar: started and kept running (offscreen)"

echo "== dpkg -r"
"${sudo[@]}" dpkg -r "$package"
installed_by_us=0
status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
case "$status" in
  ""|"un "*|"pn "*) ;;
  *) fail "$package is still known to dpkg after dpkg -r ($status)" ;;
esac
left=0
while IFS= read -r file; do
  if [ -e "$file" ] || [ -L "$file" ]; then echo "left behind: $file" >&2; left=$((left + 1)); fi
done < "$work/files"
if [ -e /usr/share/doc/"$package" ]; then echo "left behind: /usr/share/doc/$package" >&2; left=$((left + 1)); fi
[ "$left" -eq 0 ] || fail "$left path(s) left after dpkg -r"
echo "test-package: OK: $(wc -l < "$work/files") files installed, plochar-cli and plochar run, all removed"
