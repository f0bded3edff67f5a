#!/bin/sh
# art_page on copies of the artists' page: a stale list is found and rewritten, the page's own text is
# kept, and a list without its end or of a library no table names is refused with nothing written.
# Usage: art_page_test.sh ART_PAGE PAGE SCRATCH_FOLDER
set -u
tool=$1 page=$2 dir=$3
mkdir -p "$dir"
fail() { echo "art_page_test: $*"; exit 1; }

# A row gone from a list and a note added to the page's own text.
sed '0,/^| `/{/^| `/d}' "$page" > "$dir/stale.md"
printf '\nA note of our own.\n' >> "$dir/stale.md"
"$tool" --check "$dir/stale.md" > /dev/null; [ $? -eq 1 ] || fail "--check passed a page with a row missing"
"$tool" "$dir/stale.md" > /dev/null || fail "could not rewrite the stale page"
{ cat "$page"; printf '\nA note of our own.\n'; } | cmp -s - "$dir/stale.md" || fail "the rewrite is not the page"

# A list whose end marker is lost, and a list of a library without a table.
sed '0,/^<!-- art_page: end -->$/{/^<!-- art_page: end -->$/d}' "$page" > "$dir/open.md"
sed 's/^<!-- art_page: hub.rlib -->$/<!-- art_page: nosuch.rlib -->/' "$page" > "$dir/unknown.md"
for bad in open unknown; do
    cp "$dir/$bad.md" "$dir/$bad.before"
    "$tool" "$dir/$bad.md" 2> "$dir/$bad.err"; [ $? -eq 2 ] || fail "$bad: not refused"
    grep -q "art_page: " "$dir/$bad.err" || fail "$bad: no reason given"
    cmp -s "$dir/$bad.md" "$dir/$bad.before" || fail "$bad: the page was written"
done
exit 0
