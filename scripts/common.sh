# Shared by ./run and ./test: packages, build, a private PostgreSQL cluster and the schema load.
# Sourced, not executed.

ROOT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT_DIR/build}
PG_BIN=/usr/lib/postgresql/15/bin
PG_PORT=${PG_PORT:-5432}   # names the socket file only: the cluster listens on no TCP port

PACKAGES=(
  build-essential cmake pkg-config ccache
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  libpq-dev postgresql-15 postgresql-15-pgtap libtap-parser-sourcehandler-pgtap-perl
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils fonts-dejavu-core fonts-liberation fontconfig
  libgsf-1-dev python3-xlrd python3-xlwt
  libcurl4-openssl-dev python3-aiosmtpd openssl
  libcpp-httplib-dev chromium chromium-driver python3-selenium
)

# Every command the scripts and the tests call, with the package that brings it. A new tool
# means a line here and its package in PACKAGES.
COMMANDS=(
  "cmake:cmake" "g++:build-essential" "pkg-config:pkg-config" "ccache:ccache"
  "psql:postgresql-15" "createdb:postgresql-15" "dropdb:postgresql-15"
  "$PG_BIN/initdb:postgresql-15" "$PG_BIN/pg_ctl:postgresql-15" "$PG_BIN/pgbench:postgresql-15"
  "pg_prove:libtap-parser-sourcehandler-pgtap-perl"
  "/usr/lib/qt6/bin/lrelease:qt6-l10n-tools" "/usr/lib/qt6/bin/lupdate:qt6-l10n-tools"
  "pdftotext:poppler-utils" "nm:build-essential" "fc-list:fontconfig"
  "/usr/bin/python3:python3-xlrd" "openssl:openssl"
  "/usr/bin/chromium:chromium" "/usr/bin/chromedriver:chromium-driver"
)

log() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    log "installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
  check_commands
}

# Stops before any build when a command the scripts or the tests need is not there.
check_commands() {
  local entry cmd pkg missing=0
  for entry in "${COMMANDS[@]}"; do
    cmd=${entry%:*} pkg=${entry##*:}
    if ! command -v "$cmd" >/dev/null 2>&1; then
      printf 'error: the command %s is missing; install the package %s\n' "$cmd" "$pkg" >&2
      missing=1
    fi
  done
  ((missing == 0)) || die "missing commands (see above): add their packages to PACKAGES in scripts/common.sh"
}

# Release: no debug information (set KOLMO_BUILD_TYPE=RelWithDebInfo for a debugger). Arguments
# go to the configuration (./test --sanitize gives -DKOLMO_SANITIZE=ON).
build_project() {
  log "building in $BUILD_DIR"
  cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${KOLMO_BUILD_TYPE:-Release}" "$@" >/dev/null
  cmake --build "$BUILD_DIR" -j2
}

# The server runs as the postgres system user when we are root (initdb refuses root).
pg_as_owner() {
  if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# pg_init_cluster DIR: a cluster in DIR/data with its socket in DIR/socket, superuser "postgres".
pg_init_cluster() {
  local dir=$1
  mkdir -p "$dir/data" "$dir/socket"
  [[ $(id -u) -eq 0 ]] && chown -R postgres: "$dir"
  pg_as_owner "$PG_BIN/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 \
    --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; die "initdb failed"; }
  cat >>"$dir/data/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$dir/socket'
port = $PG_PORT
fsync = ${PG_FSYNC:-on}
max_connections = 100
# The quotation map's statement grows with the participants; compiling it costs more than it saves.
jit = off
shared_buffers = 256MB
CONF
}

pg_start() {
  local dir=$1
  pg_as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null \
    || { cat "$dir/server.log" >&2; die "PostgreSQL did not start"; }
  export PGHOST=$dir/socket PGPORT=$PG_PORT PGUSER=postgres
}

pg_stop() {
  local dir=$1
  [[ -f $dir/data/postmaster.pid ]] || return 0
  pg_as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
}
