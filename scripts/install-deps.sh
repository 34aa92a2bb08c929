#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Idempotent: only what is missing is installed.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev sqlite3 zlib1g-dev libpcre2-dev libtinyxml2-dev
  libgtk2.0-dev libfreetype-dev libkissfft-dev libboost-math-dev
  libusb-1.0-0-dev xvfb xauth locales iproute2 net-tools
  python3 libxml2-utils libxtst-dev fonts-dejavu-core fonts-glyphicons-halflings fonts-font-awesome snmpd snmp ngspice
  python3-numpy python3-scipy gtkwave xclip
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
