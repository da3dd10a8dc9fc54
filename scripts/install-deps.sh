#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-declarative-dev qt6-5compat-dev
  libgl-dev libglx-dev libopengl-dev
  libboost-serialization-dev rapidjson-dev libsqlite3-dev zlib1g-dev
  postgresql-15 mariadb-server mariadb-client sqlite3 libqt6sql6-psql libqt6sql6-mysql
  unixodbc odbcinst libqt6sql6-odbc odbc-postgresql odbc-mariadb libsqliteodbc
  fonts-dejavu-core poppler-utils stress-ng
  xvfb xauth x11-apps xdotool desktop-file-utils shared-mime-info
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
