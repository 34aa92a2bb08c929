#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Idempotent: only what is missing is installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config git patch lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3 zlib1g-dev libpcre2-dev libtinyxml2-dev
  libgtk2.0-dev libfribidi-dev libfreetype-dev libboost-math-dev dpkg-dev
  libusb-1.0-0-dev xvfb xauth openbox locales iproute2 net-tools
  python3 libxml2-utils libxtst-dev fonts-dejavu-core fonts-glyphicons-halflings fonts-font-awesome snmpd snmp ngspice gnucap gnucap-default-plugins0
  python3-numpy python3-scipy python3-pandas gtkwave xclip tzdata faketime
  # The host tests link the distribution's single-precision KISS FFT beside
  # the viewer's; the host archive is made with binutils' ld.bfd and objcopy.
  libkissfft-dev binutils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The locales the tests and walks run under: decimal-comma, right-to-left,
# and the 8-bit sets of names from other machines. A test that finds one
# missing makes it itself with localedef, a CPU-second or two every time;
# made once here into the system's archive, every test finds it there.
test_locales=(fr_FR.UTF-8 de_DE.UTF-8 en_US.UTF-8 he_IL.UTF-8 ar_EG.UTF-8
  fr_FR.ISO-8859-1 de_DE.ISO-8859-1 ru_RU.KOI8-R)
archived=$(localedef --list-archive 2>/dev/null || true)
for name in "${test_locales[@]}"; do
  language=${name%%.*} charmap=${name#*.}
  # The archive lists a codeset in glibc's normal form: utf8, iso88591.
  normal="$language.$(printf '%s' "$charmap" | tr -cd '[:alnum:]' | tr '[:upper:]' '[:lower:]')"
  if grep -qxF "$normal" <<<"$archived"; then continue; fi
  if ! "${sudo_cmd[@]}" localedef -i "$language" -f "$charmap" "$name" >/dev/null 2>&1; then
    echo "install-deps: could not make the locale $name; the tests make it for themselves"
  fi
done

# The first archive URI that the machine's own apt sources give for a suite
# (deb822 stanzas first, then one-line entries).
archive_uri() {
  local suite=$1 found="" f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    found+=$(awk -v suite="$suite" '
      function flush() {
        if ((" " types " ") ~ / deb / && (" " suites " ") ~ (" " suite " ") && uris != "") {
          split(uris, u, " "); print u[1]
        }
        types = suites = uris = ""
      }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]*#/ { next }
      tolower($1) == "types:" { $1 = ""; types = $0 }
      tolower($1) == "suites:" { $1 = ""; suites = $0 }
      tolower($1) == "uris:" { $1 = ""; uris = $0 }
      END { flush() }' "$f")$'\n'
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    found+=$(awk -v suite="$suite" '
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
        if ($(i + 1) == suite) print $i
      }' "$f")$'\n'
  done
  found=${found#"${found%%[![:space:]]*}"}
  printf '%s\n' "${found%%[[:space:]]*}"
}

# KISS FFT in double precision: the distribution ships the single-precision
# build only, so its source package is built into /usr/local. apt works on
# a scratch list and cache, leaving the machine's apt configuration alone.
if [ ! -e /usr/local/lib/libkissfft-double.a ]; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  uri=$(archive_uri "$codename")
  if [ -z "$uri" ]; then
    echo "install-deps: no apt source names the $codename archive" >&2
    exit 1
  fi
  w=$(mktemp -d)
  trap 'rm -rf "$w"' EXIT
  mkdir -p "$w/l/partial" "$w/c/archives/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $codename main" >"$w/s.list"
  o=(-o "Dir::Etc::SourceList=$w/s.list" -o Dir::Etc::SourceParts=/dev/null -o "Dir::State::Lists=$w/l"
     -o "Dir::Cache=$w/c" -o APT::Sandbox::User=root)
  echo "Building KISS FFT (double) from the $codename source package"
  apt-get "${o[@]}" update
  (cd "$w" && apt-get "${o[@]}" source --only-source kissfft)
  src=$(find "$w" -mindepth 1 -maxdepth 1 -type d -name 'kissfft-*' | head -n 1)
  if [ -z "$src" ]; then
    echo "install-deps: the kissfft source package did not unpack" >&2
    exit 1
  fi
  cmake -S "$src" -B "$w/b" -G Ninja -DKISSFFT_DATATYPE=double -DKISSFFT_STATIC=ON -DKISSFFT_TEST=OFF \
    -DKISSFFT_TOOLS=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_POSITION_INDEPENDENT_CODE=ON
  cmake --build "$w/b"
  "${sudo_cmd[@]}" cmake --install "$w/b"
fi

# Scintilla 5.3.3 (GTK 2) and Lexilla: Debian ships no GTK build, so the
# scintilla/ and lexilla/ trees of the scite source package are built into
# /usr/local with the host queries that the editor's change bar needs
# (scintilla-host-queries.patch). Static libraries, headers and pkg-config
# files; apt again works on a scratch list and cache.
if [ ! -e /usr/local/lib/pkgconfig/scintilla-gtk2.pc ] || [ ! -e /usr/local/lib/pkgconfig/lexilla.pc ]; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  uri=$(archive_uri "$codename")
  if [ -z "$uri" ]; then
    echo "install-deps: no apt source names the $codename archive" >&2
    exit 1
  fi
  patch_file=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/scintilla-host-queries.patch
  sw=$(mktemp -d)
  trap 'rm -rf "${w:-}" "$sw"' EXIT
  mkdir -p "$sw/l/partial" "$sw/c/archives/partial" "$sw/src"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $codename main" >"$sw/s.list"
  o=(-o "Dir::Etc::SourceList=$sw/s.list" -o Dir::Etc::SourceParts=/dev/null -o "Dir::State::Lists=$sw/l"
     -o "Dir::Cache=$sw/c" -o APT::Sandbox::User=root)
  echo "Building Scintilla (GTK 2) and Lexilla from the $codename scite source package"
  apt-get "${o[@]}" update
  (cd "$sw" && apt-get "${o[@]}" source --download-only --only-source scite=5.3.3-1)
  tar -xzf "$sw/scite_5.3.3.orig.tar.gz" -C "$sw/src" scintilla lexilla
  patch -d "$sw/src" -p1 --batch <"$patch_file"
  make -C "$sw/src/scintilla/gtk" -j"$(nproc)"
  make -C "$sw/src/lexilla/src" -j"$(nproc)"

  prefix=/usr/local
  s="$sw/src"
  "${sudo_cmd[@]}" install -D -m 644 "$s/scintilla/bin/scintilla.a" "$prefix/lib/libscintilla-gtk2.a"
  "${sudo_cmd[@]}" install -D -m 644 "$s/lexilla/bin/liblexilla.a" "$prefix/lib/liblexilla.a"
  "${sudo_cmd[@]}" install -d "$prefix/include/scintilla" "$prefix/include/lexilla/lexlib" "$prefix/lib/pkgconfig"
  "${sudo_cmd[@]}" install -m 644 "$s"/scintilla/include/*.h "$prefix/include/scintilla/"
  "${sudo_cmd[@]}" install -m 644 "$s"/lexilla/include/*.h "$prefix/include/lexilla/"
  "${sudo_cmd[@]}" install -m 644 "$s"/lexilla/lexlib/*.h "$prefix/include/lexilla/lexlib/"
  # ScintillaWidget.h declares the GTK widget only when GTK is defined.
  cat >"$sw/scintilla-gtk2.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: scintilla-gtk2
Description: Scintilla 5.3.3 editing component for GTK 2, with host queries
Version: 5.3.3
Requires: gtk+-2.0 gmodule-no-export-2.0
Libs: -L\${libdir} -lscintilla-gtk2
Cflags: -DGTK -I\${includedir}/scintilla
PC
  # Lexers written against lexlib include Scintilla's ILexer.h as well.
  cat >"$sw/lexilla.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: lexilla
Description: Lexilla 5.2.2 lexers for Scintilla, with the lexer library headers
Version: 5.2.2
Libs: -L\${libdir} -llexilla
Cflags: -I\${includedir}/lexilla -I\${includedir}/lexilla/lexlib -I\${includedir}/scintilla
PC
  # lexilla.pc last: its presence marks the whole step as done.
  "${sudo_cmd[@]}" install -m 644 "$sw/scintilla-gtk2.pc" "$prefix/lib/pkgconfig/scintilla-gtk2.pc"
  "${sudo_cmd[@]}" install -m 644 "$sw/lexilla.pc" "$prefix/lib/pkgconfig/lexilla.pc"
fi
