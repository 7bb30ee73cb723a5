#!/usr/bin/env python3
"""Turns a word index file around to the other byte order, as a machine of that order writes it.

Written apart from the program's own conversion, so that the fixture it makes tests that
conversion instead of mirroring it. Usage: swap_byte_order.py IN OUT
"""
import struct
import sys

MASK = (1 << 64) - 1
PRIME1 = 0x9E3779B185EBCA87
PRIME2 = 0xC2B2AE3D27D4EB4F
KEYS = [0xBE4BA423396CFEB8, 0x1CAD21F72C81017C, 0xDB979083E96DD4DE, 0x1F67B3B7A4A44072,
        0x78E5C0CC4EE679CB, 0x2172FFCC7DD05A82, 0x8E2443F7744608B8, 0x4C263A81E69035E0]

# magic, byte order, version, header bytes, indexed length, image bytes, checksum,
# three source sizes, three source hashes, sources present, unused; then the sections.
HEADER = "8s4I2Q3Q3Q2I"
SECTIONS = 12
BUCKETS = 4
# Element size of each section; the bucket entries are four 32-bit and two 64-bit fields.
ELEMENT = [1, 4, 1, 4, None, 4, 4, 8, 1, 4, 4, 4]
CHECKSUM_AT = 32


def mix(h):
    h ^= h >> 33
    h = (h * PRIME2) & MASK
    h ^= h >> 29
    h = (h * PRIME1) & MASK
    h ^= h >> 32
    return h


def rotl(h, n):
    return ((h << n) | (h >> (64 - n))) & MASK


def hash_bytes(data):
    lanes = [PRIME1, PRIME2, ~PRIME1 & MASK, ~PRIME2 & MASK, PRIME1 ^ PRIME2,
             (PRIME2 * 3) & MASK, (PRIME1 * 5) & MASK, 1]
    at = 0
    stripes = 0
    while at + 64 <= len(data):
        words = struct.unpack_from("<8Q", data, at)
        for lane in range(8):
            keyed = words[lane] ^ KEYS[lane]
            lanes[lane ^ 1] = (lanes[lane ^ 1] + words[lane]) & MASK
            lanes[lane] = (lanes[lane] + (keyed & 0xFFFFFFFF) * (keyed >> 32)) & MASK
        stripes += 1
        if stripes % 16 == 0:
            for lane in range(8):
                lanes[lane] = ((lanes[lane] ^ (lanes[lane] >> 47) ^ KEYS[lane]) * 0x9E3779B1) & MASK
        at += 64
    h = (len(data) * PRIME1) & MASK
    for lane in lanes:
        h = (mix(h ^ lane) + PRIME2) & MASK
    for byte in data[at:]:
        h = ((h ^ byte) * PRIME1) & MASK
        h = rotl(h, 23)
    return mix(h)


def checksum(image):
    before = hash_bytes(bytes(image[:CHECKSUM_AT]))
    after = hash_bytes(bytes(image[CHECKSUM_AT + 8:]))
    return mix((before * PRIME1 + after) & MASK)


def swap(image, source, target):
    out = bytearray(image)
    header = struct.unpack_from(source + HEADER, image, 0)
    struct.pack_into(target + HEADER, out, 0, *header)
    at = struct.calcsize("<" + HEADER)
    sections = [struct.unpack_from(source + "2Q", image, at + 16 * i) for i in range(SECTIONS)]
    for i, entry in enumerate(sections):
        struct.pack_into(target + "2Q", out, at + 16 * i, *entry)
    for i, (offset, count) in enumerate(sections):
        if i == BUCKETS:
            for k in range(count):
                fields = struct.unpack_from(source + "4I2Q", image, offset + 32 * k)
                struct.pack_into(target + "4I2Q", out, offset + 32 * k, *fields)
            continue
        size = ELEMENT[i]
        if size == 1:
            continue
        code = {4: "I", 8: "Q"}[size]
        values = struct.unpack_from(f"{source}{count}{code}", image, offset)
        struct.pack_into(f"{target}{count}{code}", out, offset, *values)
    struct.pack_into(target + "Q", out, CHECKSUM_AT, checksum(out))
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: swap_byte_order.py IN OUT")
    image = open(sys.argv[1], "rb").read()
    mark_little = struct.unpack_from("<I", image, 8)[0] == 0x01020304
    source, target = ("<", ">") if mark_little else (">", "<")
    open(sys.argv[2], "wb").write(swap(image, source, target))


if __name__ == "__main__":
    main()
