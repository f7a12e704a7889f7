#!/bin/sh
# Runs the rest of its line (a compiler or a linker, or what launches it) with glibc's allocator
# asking for 64 MB more at a time, in huge pages where the kernel allows them
# (cmake/HoraxisLanceur.cmake). The builder's GLIBC_TUNABLES, read at each call and not at the
# configure, is kept: ours go after it, but for a setting it gives already, which stays theirs.
#   lanceur-compilateur.sh [NAME=value]... -- command [argument]...
# Each NAME=value before « -- » (the compiler cache's settings) goes into the command's
# environment; the command and its arguments go on unchanged.
for reglage in glibc.malloc.hugetlb=1 glibc.malloc.top_pad=67108864; do
  case ":${GLIBC_TUNABLES-}:" in
    *":${reglage%%=*}="*) ;;
    *) GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}$reglage ;;
  esac
done
export GLIBC_TUNABLES
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  export "$1"
  shift
done
shift
exec "$@"
