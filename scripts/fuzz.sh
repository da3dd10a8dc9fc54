#!/usr/bin/env bash
# Builds one fuzz target (fuzz/NAME_fuzzer.cpp: archive_text, json_registered,
# byte_array, command_line, json_import_file, source_control_tree or
# cpp_template) with clang, libFuzzer, ASan, UBSan and leak detection in
# ./build-fuzz, writes the seed corpora with the writers, and runs the target
# for SECONDS; further arguments go to libFuzzer (for example -fork=1
# -ignore_crashes=1 to go on past a finding). Inputs that crash, leak, time
# out or change their target land in build-fuzz/findings/NAME/; the corpus
# grows in build-fuzz/corpus/NAME/.
set -euo pipefail
usage="usage: scripts/fuzz.sh NAME SECONDS [libFuzzer options...]"
name="${1:?$usage}"
seconds="${2:?$usage}"
shift 2
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
[ -f "fuzz/${name}_fuzzer.cpp" ] || { echo "no fuzz target '$name'" >&2; exit 2; }

bash scripts/install-deps.sh
fuzz_packages=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${fuzz_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=build-fuzz
mkdir -p "$build"
# Several runs may start at once: one builds at a time.
(
  flock 9
  if [ ! -f "$build/CMakeCache.txt" ]; then
    launcher=()
    command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++-14 -DTVL_FUZZ=ON "${launcher[@]}"
  fi
  cmake --build "$build" --parallel "${FUZZ_BUILD_JOBS:-4}" --target "fuzz_$name" fuzz_seeds
  TZ=UTC "$build/bin/fuzz_seeds" "$build/seeds"
) 9>"$build/.build.lock"

corpus="$build/corpus/$name"
findings="$build/findings/$name"
mkdir -p "$corpus" "$findings"
TZ=UTC \
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$build/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$findings/" "$@" "$corpus" "$build/seeds/$name"
