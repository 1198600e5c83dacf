# Shared by ./run, ./test and the scripts, which source it from the project's root.

say() {
    printf '==> %s\n' "$*" >&2
}

# Prints the packages of the given groups of packages.txt.
packages_of() {
    awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
        wanted && /^[a-z]/' packages.txt
}

# Installs those packages of the given groups that the machine lacks.
install_missing() {
    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi
    if ((EUID != 0)); then
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The compiler for the Windows side of the desktop tools, with every warning an error, and the system's libraries that
# that side calls.
windows_compiler=(x86_64-w64-mingw32-g++-posix -std=c++20 -Wall -Wextra -Wpedantic -Werror -Isrc)
windows_libraries=(-lcomdlg32 -lole32 -lshell32 -lwintrust)

# Builds a CMake preset: all of it, or the targets that follow its name. The compiler cache reads paths relative to the
# project's root, so a fresh clone in another folder reuses what an earlier checkout compiled.
build() {
    local preset=$1
    shift
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
    say "Building ($preset); the first time takes some minutes"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
