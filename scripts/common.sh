# What ./run, ./check and the scripts share. Sourced from the top of the checkout.

# The scripts build with ninja. make is for a plain `cmake -S . -B build`, whose generator it is: cmake only
# recommends it, and the packages are installed without their recommendations.
BUILD_PACKAGES=(g++ cmake ninja-build make)

# install_packages PACKAGE...: installs those of the Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. You need the equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}. This takes a minute or more..." >&2
    # Its hundreds of lines are shown only if it fails. sudo still asks for the password, on the terminal.
    local output
    if ! output=$({ "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } 2>&1 </dev/null); then
        echo "$output" >&2
        echo "Please install these packages and try again: ${missing[*]}" >&2
        return 1
    fi
}

# configure DIRECTORY [CMAKE OPTION...]
configure() {
    CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja} cmake -S . --log-level=WARNING -B "$@" >/dev/null
}

# build DIRECTORY [CMAKE OPTION...]: configures and builds one build tree.
build() {
    configure "$@" && cmake --build "$1" --parallel "$(nproc)"
}

# build_with COMPILER DIRECTORY [CMAKE OPTION...]: builds one build tree with that C++ compiler. A tree that
# another compiler made is configured afresh: CMake would drop the options given along with the change.
build_with() {
    local compiler cached
    compiler=$(command -v "$1") || return
    shift
    cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$1/CMakeCache.txt" 2>/dev/null) || true
    if [[ -n $cached && $(realpath "$cached") == $(realpath "$compiler") ]]; then
        build "$@"
    else
        rm -rf "$1/CMakeCache.txt" "$1/CMakeFiles"
        build "$@" -DCMAKE_CXX_COMPILER="$compiler"
    fi
}

# build_release: the programs as users get them, in build/bin.
build_release() {
    build build -DBUILD_TESTING=OFF
}

# sources [FOLDER...]: the C++ files in the folders, or in the whole checkout, separated by NUL.
sources() {
    find "${@:-.}" -name CMakeFiles -prune -o -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
