#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan + UBSan and runs each for a number of
# executions, then prints executions and findings per fuzzer. Not part of ./test.
#   tools/fuzz/run.sh                 every fuzzer, 1000000 executions each
#   tools/fuzz/run.sh 200000 csv png  some fuzzers, fewer executions
#   FUZZ_SECONDS=1800 tools/fuzz/run.sh 1000000 prefs   stop after half an hour at the latest
#   FUZZ_WORKERS=3 tools/fuzz/run.sh 1000000 overlay_text   three processes on one corpus, the
#                                     executions shared between them (libFuzzer's -jobs)
# Needs clang (apt-get install clang) and the packaged assets of a normal build (./test or
# cmake --build build). Crashes are kept under build-fuzz/findings/<fuzzer>/.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-1000000}"
shift || true
fuzzers=("$@")
[ "${#fuzzers[@]}" -gt 0 ] || fuzzers=(csv prefs script png overlay_text)
jobs="${PURRLOT_JOBS:-4}"
command -v clang++ >/dev/null || { echo "run.sh: clang++ is missing (apt-get install clang)" >&2; exit 2; }
[ -d build/bin/assets ] || { echo "run.sh: build the game first (build/bin/assets)" >&2; exit 2; }

# clang 14 cannot emit the function-type check of coroutines together with coverage.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -g -O1"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$(pwd)/tools/fuzz/no-werror.sh" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DPURRLOT_FUZZ=ON \
    -DPURRLOT_BUILD_ASSETS=OFF -DPURRLOT_PACKAGED_ASSETS="$(pwd)/build/bin/assets" >/dev/null
targets=()
for f in "${fuzzers[@]}"; do targets+=("fuzz_$f"); done
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}"

seeds=tools/fuzz/corpus
printf '%-14s %12s %10s %s\n' fuzzer executions seconds findings
for f in "${fuzzers[@]}"; do
    work="build-fuzz/corpus/$f" findings="build-fuzz/findings/$f"
    mkdir -p "$work" "$findings"
    [ -d "$seeds/$f" ] && cp -n "$seeds/$f"/* "$work"/ 2>/dev/null || true
    log="build-fuzz/$f.log"
    # With workers each job runs its share and writes its own log (fuzz-<job>.log in jobs/).
    workers="${FUZZ_WORKERS:-1}" each="$runs" parallel=()
    jobs_dir="build-fuzz/jobs/$f"
    if [ "$workers" -gt 1 ]; then
        each=$(( (runs + workers - 1) / workers ))
        parallel=(-jobs="$workers" -workers="$workers")
        rm -rf "$jobs_dir" && mkdir -p "$jobs_dir"
    fi
    root="$(pwd)"
    start=$(date +%s)
    set +e
    (
        [ "$workers" -gt 1 ] && cd "$jobs_dir"
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
            LSAN_OPTIONS=suppressions="$root/scripts/lsan.supp":print_suppressions=0 \
            SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
            "$root/build-fuzz/bin/fuzz_$f" -runs="$each" -max_total_time="${FUZZ_SECONDS:-0}" \
            -max_len=4096 -rss_limit_mb=2048 -timeout=10 "${parallel[@]}" \
            -artifact_prefix="$root/$findings/" "$root/$work"
    ) >"$log" 2>&1
    status=$?
    set -e
    secs=$(( $(date +%s) - start ))
    if [ "$workers" -gt 1 ]; then
        # Every job's last "Done N runs", added up.
        execs=$(cat "$jobs_dir"/fuzz-*.log 2>/dev/null | grep -oE '^Done [0-9]+ runs' |
            awk '{n += $2} END {if (NR) print n}')
        # A job that ran into a finding has the reason in its own log, not in $log.
        grep -lE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' \
            "$jobs_dir"/fuzz-*.log >/dev/null 2>&1 && status=1
    else
        execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || true)
        [ -n "$execs" ] || execs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
    fi
    found=$(ls "$findings" | wc -l)
    printf '%-14s %12s %10s %s\n' "$f" "${execs:-?}" "$secs" \
        "$([ "$status" -eq 0 ] && echo "$found" || echo "$found (exit $status, see $log)")"
done
