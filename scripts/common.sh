# What run.sh, test.sh and the CI share. Sourced by bash.
# shellcheck shell=bash disable=SC2046,SC2086 # lists of packages are split into words on purpose

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

listed_packages() {
    local package command
    sed 's/#.*//' "$root/packages.txt" | while read -r package command; do
        if [[ $package ]] && ! { [[ $command ]] && command -v "$command" >/dev/null; }; then
            echo "$package"
        fi
    done
}

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    listed_packages | grep --invert-match --line-regexp --fixed-strings "$installed" || true
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        # Other systems name their packages differently; configuring then says what is missing.
        if [[ ! -f $root/build/build.ninja ]]; then
            echo "This is not Debian. Plinkwood needs your system's equivalents of:" $(listed_packages) >&2
        fi
        return
    fi

    local missing sudo=
    missing=$(missing_packages)
    [[ $missing ]] || return 0
    if ((EUID != 0)); then
        sudo=sudo
        if ! command -v sudo >/dev/null; then
            echo "Please have these packages installed:" $missing >&2
            exit 1
        fi
    fi
    echo "Installing" $missing >&2
    # What apt and dpkg report of their progress goes; their warnings and errors still show.
    local check="check the network, apt's proxy (Acquire::http::Proxy) and its sources in /etc/apt"
    check+=", and for https sources the certificates (ca-certificates); then run again"
    $sudo apt-get update -qq >/dev/null || { echo "Updating the lists of Debian packages failed: $check." >&2; exit 1; }
    # Each package to fetch is listed with its size in bytes, third on its line.
    local bytes
    bytes=$(apt-get install --print-uris -qq --no-install-recommends $missing |
        awk '{ sum += $3 } END { print sum + 0 }')
    if ((bytes > 0)); then
        echo "Downloading about $(((bytes + 500000) / 1000000)) MB of packages, which may take some minutes" >&2
    fi
    $sudo apt-get install -qq --download-only --no-install-recommends $missing </dev/null >/dev/null ||
        { echo "Downloading the Debian packages failed: $check." >&2; exit 1; }
    # debconf counts out its reading of the packages' templates only to a terminal, so the errors go through a pipe.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends $missing </dev/null 2>&1 \
        >/dev/null | cat >&2
    return "${PIPESTATUS[0]}"
}

# As many compilers as there are cores, unless memory would run out first.
job_count() {
    local kilobytes_per_job=700000
    awk -v cores="$(nproc)" -v each=$kilobytes_per_job \
        '/^MemTotal/ { fit = int($2 / each) + 1; print (fit < cores ? fit : cores) }' /proc/meminfo
}

# Passes ninja's report on, less what the steps that run every time say when they find nothing to do: the check of the
# source folders, the generator's step and its count of nothing made. Those lines are held back until anything else is
# said, and then shown first. On a terminal each step's line takes the place of the one before, as ninja's own do.
report_of_work() {
    local line shown held=() on_terminal='' last_was_step='' columns=80 step='^\[[0-9]+/[0-9]+\] '
    if [[ -t 1 ]]; then
        on_terminal=yes
        columns=$(tput cols 2>/dev/null || echo 80)
    fi
    while IFS= read -r line; do
        case $line in
        *'] Re-checking globbed directories...' | *'] Making the assets' | 'ninja: no work to do.' | \
            *' assets: 0 jobs run, 0 files written, 0 failures')
            held+=("$line")
            continue
            ;;
        esac
        for shown in "${held[@]}" "$line"; do
            if [[ $on_terminal && $shown =~ $step ]]; then
                printf '\r\e[K%s' "${shown:0:columns-1}"
                last_was_step=yes
            else
                if [[ $last_was_step ]]; then printf '\n'; fi
                printf '%s\n' "$shown"
                last_was_step=''
            fi
        done
        held=()
    done
    if [[ $last_was_step ]]; then printf '\n'; fi
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    if [[ ! -f $folder/build.ninja ]]; then
        # Beside its warnings and errors, configuring says what is downloaded; that it is done, and where, goes.
        local finished='^-- (Configuring done|Generating done|Build files have been written to: )'
        cmake -S "$root" --preset "$preset" --log-level WARNING | { grep --invert-match -E "$finished" || true; } >&2
        local configured=${PIPESTATUS[0]}
        ((configured == 0)) || return "$configured"
    fi
    (cd "$folder" && ninja -j "$(job_count)" "$@") 2>&1 | report_of_work >&2
    return "${PIPESTATUS[0]}"
}

# run_tests FOLDER
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}
