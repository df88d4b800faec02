#!/usr/bin/env bash
# Usage: bench/inputs.sh FOLDER [--brief]
# Writes into FOLDER the four streams that factor_stream is measured on, one number a line,
# the same on every run on a system (awk's generator is seeded, but mawk's and gawk's differ):
#   consecutive  0 to 1,000,000
#   random       200,000 numbers below 2^31, seeded with 7
#   primes       the 100,000 largest primes below 2^31, largest first, by a sieve
#   semiprimes   100,000 products of two primes between 44,000 and 46,400, seeded with 11,
#                the slowest numbers for trial division
# With --brief, the first hundredth of each, for a short run.
. "$(dirname "$0")/../scripts/libscript.sh"
scale=1
if [[ ${2:-} == --brief ]]; then
    scale=100
    set -- "$1"
fi
takes 1 1 "$@"
folder=$1
mkdir -p "$folder"

seq 0 $((1000000 / scale)) >"$folder/consecutive"

awk -v count=$((200000 / scale)) \
    'BEGIN { srand(7); for (i = 0; i < count; i++) printf "%d\n", int(rand() * 2147483648) }' \
    >"$folder/random"

# The odd numbers of a window below 2^31, crossed out by every odd prime up to 46341, the
# square root of 2^31: a window of 23 numbers a prime holds them all, since near 2^31 one
# number in 21.5 is prime.
awk -v count=$((100000 / scale)) 'BEGIN {
    top = 2147483647; low = top - 23 * count - 1000; if (low % 2 == 0) low++
    for (i = 3; i <= 46341; i += 2)
        if (!(i in composite)) {
            for (m = i * i; m <= 46341; m += 2 * i) composite[m]
            m = int((low + i - 1) / i) * i; if (m % 2 == 0) m += i
            for (; m <= top; m += 2 * i) crossed[(m - low) / 2]
        }
    for (n = top; n >= low && written < count; n -= 2)
        if (!((n - low) / 2 in crossed)) { printf "%d\n", n; written++ }
    if (written < count) { print "inputs.sh: the window held too few primes" > "/dev/stderr"; exit 1 }
}' >"$folder/primes"

awk -v count=$((100000 / scale)) 'BEGIN {
    srand(11)
    for (i = 2; i <= 46400; i++)
        if (!(i in composite)) {
            for (m = i * i; m <= 46400; m += i) composite[m]
            if (i >= 44000) prime[primes++] = i
        }
    while (written < count) {
        p = prime[int(rand() * primes)]; q = prime[int(rand() * primes)]
        if (p * q <= 2147483647) { printf "%d\n", p * q; written++ }
    }
}' >"$folder/semiprimes"
