#!/usr/bin/env bash
# Measures how the sources alone (without the review) part common words from odd ones:
# for each threshold, the share of the judged sample's common and odd words scored at or
# above it. Usage: tools/wordlists/measure_scores.sh [BUILD_DIR] (after a build).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-test}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An empty review leaves only the evidence of the Debian sources.
: > "$work/none.txt"
start=$(date +%s.%N)
ASAN_OPTIONS=detect_leaks=0 "$build/tools/wordlists/make_wordlists" \
    --slovak /usr/share/hunspell/sk_SK.dic --english /usr/share/dict/american-english \
    --avoid "$root/tools/crosscheck/avoid.txt" \
    --attested "$build/tools/wordlists/tessdata/slk.words" \
    --thesaurus /usr/share/mythes/th_sk_SK_v2.dat --reviewed "$work/none.txt" \
    --out "$work" > /dev/null
end=$(date +%s.%N)
echo "generation: $(echo "$end - $start" | bc) s"
iconv -f cp1250 -t utf-8 "$work/slovak.skore" | tr -d '\r' > "$work/scores"
grep -v '^#' "$root/data/slova/vzorka.txt" |
    awk -F';' 'NR == FNR { score[$1] = $2; next }
         { split($0, f, " "); if (!(f[2] in score)) next
           n[f[1]]++; s[f[1], n[f[1]]] = score[f[2]] }
         END {
           printf "sample in the list: %d common, %d odd words (length 4 or more)\n", n["c"], n["o"]
           for (t = 20; t <= 70; t += 10) {
             c = 0; o = 0
             for (i = 1; i <= n["c"]; i++) if (s["c", i] >= t) c++
             for (i = 1; i <= n["o"]; i++) if (s["o", i] >= t) o++
             printf "score >= %d: %5.1f %% of common words, %5.1f %% of odd words\n",
                    t, 100 * c / n["c"], 100 * o / n["o"]
           }
         }' "$work/scores" -
