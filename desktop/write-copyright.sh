#!/bin/bash
# Writes the notices of everything that a build of Plinkwood ships, in Debian's machine-readable copyright format:
# the project's own stanza, then one for each npm package that the lock names, each Debian package whose files the
# generator reads, and each Debian package of headers that is compiled into the app.
# write-copyright.sh OUT LOCK CONTENT_FOLDER NAME CONTACT WEBSITE LICENCE [HEADER...]
# The generator's system files are the "/usr/share/..." paths written in the sources in CONTENT_FOLDER; a HEADER is
# one header of a library that the app compiles in.
set -euo pipefail
out=$1 lock=$2 content=$3 name=$4 contact=$5 website=$6 licence=$7
shift 7
headers=("$@")
modules=$(dirname "$lock")/node_modules

fail() {
    echo "write-copyright.sh: $*" >&2
    exit 1
}

# The text of a field's continuation lines: indented, with an empty line as a lone dot, and none at the start.
indented() {
    sed -e 's/[[:space:]]*$//' -e '/./,$!d' -e 's/^$/./' -e 's/^/ /'
}

# The SPDX names of the npm registry, in the words of the format.
debian_licence() {
    sed -e 's/\bMIT\b/Expat/g' -e 's/ AND / and /g' -e 's/ OR / or /g'
}

expat_text() {
    cat <<'TEXT'
Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated
documentation files (the "Software"), to deal in the Software without restriction, including without limitation the
rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit
persons to whom the Software is furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all copies or substantial portions of the
Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE
WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR
OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
TEXT
}

# A text as one line, its words parted by single spaces.
as_words() {
    tr -s '[:space:]' ' ' | sed 's/^ //; s/ $//'
}

# Whether the file holds the whole of the Expat licence, however its lines are broken.
holds_expat_text() {
    [[ $(as_words <"$1") == *"$(expat_text | as_words)"* ]]
}

# The lines of notice files that state a copyright, without the word itself where they begin with it.
copyright_lines() {
    grep -h -i -E '(copyright|©|\(c\)) .*[0-9]{4}' "$@" |
        sed -E -e 's/^[[:space:]]*(copyright|©|\(c\))([[:space:]]*(\(c\)|©))?[[:space:]]*//I' -e 's/[[:space:]]*$//' |
        awk 'NF && !seen[$0]++'
}

npm_stanza() {
    local package=$1 folder=$modules/$1 version licence holders notices=()
    version=$(jq -r --arg key "node_modules/$package" '.packages[$key].version' "$lock")
    licence=$(jq -r --arg key "node_modules/$package" '.packages[$key].license // empty' "$lock")
    [[ -d $folder && $licence ]] || fail "the npm package $package is not installed, or names no licence"
    mapfile -t notices < <(find "$folder" -maxdepth 1 -type f -iregex '.*/\(licen[cs]e\|copying\|notice\)[^/]*' | sort)
    holders=''
    ((${#notices[@]} == 0)) || holders=$(copyright_lines "${notices[@]}")
    if [[ -z $holders ]]; then
        # Icon sets name the author of the drawings in their info file, and the packager in package.json.
        holders=$(jq -r '.author.name // empty' "$folder/info.json" 2>/dev/null ||
            jq -r 'if .author | type == "object" then .author.name else .author // empty end' "$folder/package.json")
    fi
    [[ $holders ]] || fail "the npm package $package names nobody who holds its copyright"

    echo
    echo "Files: content/node_modules/$package/*"
    echo "Copyright: $(indented <<<"$holders" | sed '1s/^ //')"
    echo "License: $(debian_licence <<<"$licence")"
    if ((${#notices[@]} == 0)); then
        [[ $licence == MIT ]] || fail "the npm package $package ships no text of its licence, $licence"
        expat_text | indented
    else
        local first=1 notice
        for notice in "${notices[@]}"; do
            ((first)) || echo " ."
            first=0
            indented <"$notice"
        done
    fi
    echo "Comment: Read at build time from the npm package $package $version."
}

# The paragraphs of a Debian copyright file that apply to the given paths of its source, one field a line with the
# continuation lines joined by tabs; those of the packaging itself are left out.
applying_paragraphs() {
    local file=$1
    shift
    awk -v RS= -v FS='\n' '{
        line = ""
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^[ \t]/) line = line "\t" substr($i, 2)
            else { if (line != "") print line; line = $i }
        }
        print line
        print ""
    }' "$file" | awk -v RS= -v FS='\n' -v paths="$*" '
        function applies(patterns,    n, list, i, j, pattern, count, candidates) {
            gsub(/\t/, " ", patterns)
            n = split(patterns, list, " ")
            count = split(paths, candidates, " ")
            for (i = 1; i <= n; i++) {
                pattern = list[i]
                if (pattern == "*") return 1
                if (pattern ~ /^debian\//) continue
                gsub(/\./, "\\.", pattern); gsub(/\?/, ".", pattern); gsub(/\*/, ".*", pattern)
                for (j = 1; j <= count; j++) if (candidates[j] ~ ("^" pattern "$")) return 1
            }
            return 0
        }
        $1 ~ /^Files:/ && applies(substr($1, 7)) { print; print "" }'
}

field() {
    sed -n "s/^$1: *//p"
}

debian_stanza() {
    local package=$1 files=$2 source_paths=$3 comment=$4 text version holders licences
    text=/usr/share/doc/$package/copyright
    version=$(dpkg-query --show --showformat '${Version}' "$package")
    [[ -f $text ]] || fail "the Debian package $package has no copyright file"

    echo
    echo "Files: $(sed -E 's#(^| )/#\1#g' <<<"$files")"
    if head -n 1 "$text" | grep -q '^Format:'; then
        local paragraphs
        paragraphs=$(applying_paragraphs "$text" "$source_paths")
        holders=$(field Copyright <<<"$paragraphs" | tr '\t' '\n' | sed 's/^[[:space:]]*//' | awk 'NF && !seen[$0]++')
        licences=$(field License <<<"$paragraphs" | cut -f 1 | awk 'NF && !seen[$0]++')
        echo "Copyright: $(indented <<<"$holders" | sed '1s/^ //')"
        echo "License: $(paste -s -d '\n' <<<"$licences" | sed ':a;N;s/\n/ and /;ta')"
        local first=1 short body
        while read -r short; do
            # The text is in the stanza, or in a paragraph of its own, or among the common licences of the system.
            body=$(awk -v RS= -v FS='\n' -v name="$short" '$1 == "License: " name && NF > 1 { print; exit }' "$text")
            [[ $body ]] || body=$(awk -v RS= -v FS='\n' -v name="$short" \
                '$1 ~ /^Files:/ { for (i = 2; i <= NF; i++) if ($i == "License: " name && $(i + 1) ~ /^ /) { out = 1 } }
                 out { print; exit }' "$text")
            local reference
            reference=$(grep -o '/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]' <<<"$body" | head -n 1 || true)
            ((first)) || echo " ."
            first=0
            if [[ $reference && -f $reference ]]; then
                # As Debian asks, a licence that every Debian system has is named by its file there.
                echo " On Debian systems, the full text of this licence is in $reference."
            elif [[ $body ]]; then
                sed -n '/^License: /,$p' <<<"$body" | sed '1d' | sed -n '/^[^ ]/q;p' | sed 's/^ //' | indented
            else
                fail "the copyright file of $package holds no text of the licence $short"
            fi
        done <<<"$licences"
    else
        # A copyright file written freely: its statements of copyright, the licence whose text it holds, and the whole
        # of it as that text.
        holds_expat_text "$text" || fail "the copyright file of $package holds the text of no licence known here"
        holders=$(copyright_lines "$text")
        echo "Copyright: $(indented <<<"$holders" | sed '1s/^ //')"
        echo "License: Expat"
        indented <"$text"
    fi
    echo "Comment: $comment the Debian package $package $version."
}

{
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Upstream-Name: $name"
    echo "Upstream-Contact: $contact"
    echo "Source: $website"
    echo "Comment: The program, the drawings, the tunes and the texts are the developers' own work. Beside them,"
    echo " pictures, fonts and music are made at build time from the works below, each named by the files that the"
    echo " build reads: those of npm packages from the source folder, and those of Debian packages from the root of the"
    echo " system. The voices are synthesised at build time, and no part of the synthesisers is shipped."
    echo
    echo "Files: *"
    echo "Copyright: The $name developers"
    echo "License: $licence"
    echo " No licence has been chosen yet, so all rights are reserved."

    while read -r package; do
        npm_stanza "$package"
    done < <(jq -r '.packages[""].dependencies // {} | keys[]' "$lock")

    # The system files that the generator reads, grouped by the package that they come from.
    declare -A read_files=()
    while read -r path; do
        [[ -f $path ]] || fail "$path, which the generator reads, does not exist"
        package=$(dpkg-query --search "$path" | cut -d : -f 1)
        read_files[$package]+="${read_files[$package]:+ }$path"
    done < <(grep -rhoE --include='*.cpp' --include='*.h' '"/usr/share/[^"]+"' "$content" | tr -d '"' | sort -u)
    for package in $(printf '%s\n' "${!read_files[@]}" | sort); do
        debian_stanza "$package" "${read_files[$package]}" "" "Read at build time from"
    done

    # Headers compiled into the app: matched against the paragraphs as the include folder of their source.
    for header in "${headers[@]}"; do
        package=$(dpkg-query --search "$header" | cut -d : -f 1)
        mapfile -t installed < <(dpkg-query --listfiles "$package" | grep '^/usr/include/.*\.[a-z]*$')
        folders=$(printf '%s\n' "${installed[@]}" | sed -E 's#^(/usr/include/[^/]+)/.*#\1/*#' | sort -u | paste -s -d ' ')
        sources=$(printf '%s\n' "${installed[@]}" | sed 's#^/usr/##' | paste -s -d ' ')
        debian_stanza "$package" "$folders" "$sources" "Compiled into the program from"
    done
} >"$out.new"
mv "$out.new" "$out"
