"""What a build's build_facts.sh says (cmake/build_facts.sh.in), for the Python tests, as the
shell reads it: its variables, by name."""

import shlex


def read(path):
    facts = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            name, equals, value = line.partition("=")
            if equals and not name.startswith("#"):
                facts[name] = "".join(shlex.split(value))
    return facts
