#!/usr/bin/env bash
# The review of the words a fill may use: lists the words no review file judges yet, in
# batches, and turns a reviewer's judgement of a batch into its review file.
#
#   review.sh batches BUILD_DIR OUT_DIR [SIZE]  the unjudged words with a score of MIN_SCORE
#                                               or more (default 50, the fill's default
#                                               minimum) in Slovak order, SIZE (500) a file,
#                                               OUT_DIR/001.txt, 002.txt, ...; each word
#                                               alone on a line, UTF-8
#   review.sh left BUILD_DIR                    how many such words are still unjudged
#   review.sh lines BATCH JUDGED                JUDGED's groups ("60: slovo slovo ...", its
#                                               "#" lines kept as the header) as review
#                                               lines "slovo;skóre" in BATCH's order; stops
#                                               when a word of BATCH is missing, judged twice
#                                               or not in BATCH
#
# BUILD_DIR is a build after `cmake --build BUILD_DIR --target tichopisy_wordlists`: its
# slovak.skore holds the judged score of every judged word, so the words at MIN_SCORE or more
# that no review file names are the ones still to judge.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
min=${MIN_SCORE:-50}

usage() {
    sed -n '5,16s/^# \{0,1\}//p' "$0" >&2
    exit 2
}

# Every word some review file judges, one a line, UTF-8.
judged_words() {
    cat "$root/data/slova/posudene.txt" "$root"/data/slova/posudok/*.txt 2> /dev/null |
        tr -d '\r' | grep -v '^[[:space:]]*\(#\|$\)' | cut -d';' -f1 | tr -d ' \t'
}

# The words still to judge, in the list's (Slovak) order.
unjudged() {
    local scores=$1/aplikacia/dictionary/slovak.skore
    [[ -f $scores ]] || { echo "review.sh: no $scores; build tichopisy_wordlists first" >&2; exit 1; }
    iconv -f cp1250 -t utf-8 "$scores" | tr -d '\r' |
        awk -F';' -v min="$min" 'NR == FNR { judged[$0] = 1; next }
                                  $2 >= min && !($1 in judged) { print $1 }' \
            <(judged_words) -
}

batches() {
    local build=$1 out=$2 size=${3:-500}
    mkdir -p "$out"
    if compgen -G "$out/[0-9][0-9][0-9].txt" > /dev/null; then
        # Numbers once handed out must keep naming the same words.
        echo "review.sh: $out already holds batches; remove them or choose another folder" >&2
        exit 1
    fi
    unjudged "$build" | awk -v out="$out" -v size="$size" '
        (NR - 1) % size == 0 { if (file) close(file); file = sprintf("%s/%03d.txt", out, ++n) }
        { print > file }
        END { printf "%d words in %d batches of up to %d in %s\n", NR, n, size, out }'
}

lines() {
    local batch=$1 judged=$2
    awk 'FILENAME == ARGV[1] { sub(/\r$/, ""); if ($0 != "") order[++n] = $0; inbatch[$0] = 1; next }
         { sub(/\r$/, "") }
         /^#/ { header = header $0 "\n"; next }
         /^[[:space:]]*$/ { next }
         {
             colon = index($0, ":")
             score = substr($0, 1, colon - 1)
             gsub(/[[:space:]]/, "", score)
             if (colon == 0 || score !~ /^[0-9]+$/ || score + 0 > 100) {
                 printf "%s:%d: not \"skóre: slovo slovo ...\"\n", FILENAME, FNR > "/dev/stderr"
                 bad = 1; next
             }
             count = split(substr($0, colon + 1), words, /[[:space:]]+/)
             for (i = 1; i <= count; i++) {
                 w = words[i]
                 if (w == "") continue
                 if (!(w in inbatch)) {
                     printf "%s:%d: \"%s\" is not in the batch\n", FILENAME, FNR, w > "/dev/stderr"
                     bad = 1
                 } else if (w in score_of) {
                     printf "%s:%d: \"%s\" judged twice\n", FILENAME, FNR, w > "/dev/stderr"
                     bad = 1
                 } else {
                     score_of[w] = score + 0
                 }
             }
         }
         END {
             for (i = 1; i <= n; i++) {
                 if (!(order[i] in score_of)) {
                     printf "%s: \"%s\" of the batch is not judged\n", FILENAME, order[i] > "/dev/stderr"
                     bad = 1
                 }
             }
             if (bad) exit 1
             printf "%s", header
             for (i = 1; i <= n; i++) print order[i] ";" score_of[order[i]]
         }' "$batch" "$judged"
}

case ${1:-} in
    batches) [[ $# -ge 3 ]] || usage; batches "$2" "$3" "${4:-500}" ;;
    left) [[ $# -eq 2 ]] || usage; unjudged "$2" | wc -l ;;
    lines) [[ $# -eq 3 ]] || usage; lines "$2" "$3" ;;
    *) usage ;;
esac
