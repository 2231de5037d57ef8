# Prints where one process's proportional set lies, by mapping, largest first.
import collections, re, sys

pid = sys.argv[1]
by_mapping = collections.Counter()
current = "[anon]"
try:
    name = open(f"/proc/{pid}/comm").read().strip()
    for line in open(f"/proc/{pid}/smaps"):
        if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
            fields = line.split()
            current = re.sub(r"\d+", "N", fields[5]) if len(fields) > 5 else "[anon]"
        elif line.startswith("Pss:"):
            by_mapping[current] += int(line.split()[1])
except OSError:
    sys.exit(0)
total = sum(by_mapping.values()) // 1024
if total >= 3:
    top = ", ".join(f"{k} {v // 1024}" for k, v in by_mapping.most_common(6))
    print(f"    {pid} {name} {total} MiB: {top}", file=sys.stderr)
