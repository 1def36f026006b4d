#!/usr/bin/env bash
# Finds the texts a player sees in the game's sources (every string with Chinese in it, the
# numbers in it written as %d) and brings the translations in po/ up to date with them.
#
#   scripts/update_po.sh           writes po/stallkeeper.pot and merges it into every po/<code>.po
#                                  (new texts come in untranslated, texts no longer used go obsolete)
#   scripts/update_po.sh --check   changes nothing; fails, naming them, when a text has no
#                                  translation in some po/<code>.po
#
# A new language is a new po/<code>.po: msginit -i po/stallkeeper.pot -l <code> -o po/<code>.po
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
check=0
case "${1:-}" in
    --check) check=1 ;;
    "") ;;
    *) echo "update_po.sh: unknown option '$1' (try --check)" >&2; exit 2 ;;
esac

tmp="$(mktemp -d "${TMPDIR:-/tmp}/stallkeeper-po.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT

# The game's own folders; tests, tools and benchmarks show nothing to a player.
find app core kitchen specials menu host fx content platform \( -name '*.cpp' -o -name '*.h' \) -print |
    LC_ALL=C sort >"$tmp/sources"
xgettext --language=C++ --extract-all --from-code=UTF-8 --no-wrap --sort-by-file \
    --package-name=stallkeeper --files-from="$tmp/sources" --output="$tmp/all.pot" 2>"$tmp/xgettext.log" ||
    { cat "$tmp/xgettext.log" >&2; exit 1; }

# Keeps the texts with Chinese in them, leaves out what only goes to the log (a line with
# spdlog:: on it), and writes numbers and fmt's {} as %d, the form the game looks them up by.
perl -CSD -e '
    use strict; use warnings;
    my %line_cache;
    sub source_line { my ($file, $n) = @_;
        $line_cache{$file} //= do { local $/ = "\n"; open(my $f, "<:encoding(UTF-8)", $file) or die "$file: $!"; [<$f>] };
        return $line_cache{$file}->[$n - 1] // ""; }
    sub normalised { my ($t) = @_; my $out = ""; my $in_tag = 0;
        while (length $t) {
            if ($t =~ s/^<//) { $in_tag = 1; $out .= "<"; }
            elsif ($t =~ s/^>//) { $in_tag = 0; $out .= ">"; }
            elsif (!$in_tag && $t =~ s/^[0-9]+//) { $out .= "%d"; }
            elsif (!$in_tag && $t =~ s/^\{\}//) { $out .= "%d"; }
            else { $t =~ s/^(.)//s; $out .= $1; } }
        return $out; }
    local $/ = "";
    while (my $entry = <STDIN>) {
        my @lines = split /\n/, $entry;
        my ($id, $in_id, @refs) = ("", 0);
        for (@lines) {
            if (/^#: (.*)/) { push @refs, split / /, $1; }
            elsif (/^msgid "(.*)"$/) { $id = $1; $in_id = 1; }
            elsif (/^msgstr /) { $in_id = 0; }
            elsif ($in_id && /^"(.*)"$/) { $id .= $1; } }
        if ($id eq "") { print join("\n", grep { !/^#:/ } @lines), "\n\n"; next; }
        # Words, not a lone space or mark the text layout uses.
        next unless $id =~ /[\x{4e00}-\x{9fff}]/;
        my @shown = grep { my ($f, $n) = /^(.*):(\d+)$/; source_line($f, $n) !~ /spdlog::/ } @refs;
        next unless @shown;
        print "#: $_\n" for @shown;
        print "msgid \"", normalised($id), "\"\nmsgstr \"\"\n\n";
    }' <"$tmp/all.pot" >"$tmp/shown.pot"
# Files only, not lines: an edit elsewhere in a file leaves the catalogues as they are.
msguniq --no-wrap --sort-by-file --add-location=file --output-file="$tmp/stallkeeper.pot" "$tmp/shown.pot"

status=0
for po in po/*.po; do
    [[ -e "$po" ]] || continue
    if [[ $check -eq 1 ]]; then
        if ! msgcmp "$po" "$tmp/stallkeeper.pot" 2>"$tmp/missing"; then
            echo "update_po.sh: texts with no translation in $po (run scripts/update_po.sh and translate them):" >&2
            cat "$tmp/missing" >&2
            status=1
        fi
    else
        msgmerge --quiet --update --backup=none --no-wrap --sort-by-file --add-location=file "$po" "$tmp/stallkeeper.pot"
    fi
done
[[ $check -eq 1 ]] || cp "$tmp/stallkeeper.pot" po/stallkeeper.pot
exit $status
