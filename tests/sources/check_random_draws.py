#!/usr/bin/env python3
"""Fails on two random draws in one expression or argument list.

C++ leaves the order of the operands of most operators and of the arguments
of a call unspecified, and gcc and clang do pick different orders: two calls
of randomUpTo (or any other random<Name>(...) draw) in one expression make
the play depend on the compiler. Only &&, || and ?: order their operands;
draws on either side of one of those pass. A comma does not count (in an
argument list it orders nothing), nor does any other operator: each draw
goes into a statement of its own.

  check_random_draws.py --root DIR [FOLDER ...]   scan the sources
  check_random_draws.py --self-test               the rules on a table of cases

Exit status 0 when clean.
"""
import argparse
import os
import re
import sys

# Everything that is compiled: the game, the platform, the tools, the tests
# and the benchmarks.
FOLDERS = ["core", "assets", "player", "enemies", "stages", "bosses", "frontend", "replay", "legacy",
           "platform", "tools", "tests", "bench"]
SUFFIXES = (".cpp", ".hpp", ".h", ".def", ".inc")

DRAW = re.compile(r"random[A-Z]\w*$")
TOKEN = re.compile(r"""
    (?P<raw>R"(?P<delim>[^()\\\s]{0,16})\((?:.|\n)*?\)(?P=delim)")
  | (?P<string>"(?:\\.|[^"\\\n])*")
  | (?P<char>'(?:\\.|[^'\\\n])+')
  | (?P<line_comment>//[^\n]*)
  | (?P<block_comment>/\*(?:.|\n)*?\*/)
  | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<name>[A-Za-z_]\w*)
  | (?P<op>::|&&|\|\||->|[^\s\w])
  | (?P<newline>\n)
  | (?P<space>[ \t\r\f\v]+|\\\n)
""", re.VERBOSE)
OPEN = {"(": ")", "[": "]"}
CLOSE = {")", "]"}
ORDERING = {"&&", "||", "?", ":"}


def tokens(text):
    """(token, line) pairs without comments; a literal is "0", and a ';'
    ends each preprocessor directive (a macro's body is checked as one
    expression)."""
    out = []
    line = 1
    at_line_start = True
    in_directive = False
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        value = m.group()
        if kind == "newline":
            if in_directive:
                out.append((";", line))
                in_directive = False
            line += 1
            at_line_start = True
            continue
        if kind in ("space", "line_comment"):
            continue
        if kind == "op" and value == "#" and at_line_start:
            in_directive = True
        at_line_start = False
        if kind in ("raw", "string", "char", "number", "block_comment"):
            line += value.count("\n")
            if kind != "block_comment":
                out.append(("0", line))
            continue
        out.append((value, line))
    return out


def statements(toks):
    """Splits the tokens at ';', '{' and '}', after the condition of an if,
    while, for or switch, and around else and do: what is left between them
    is one expression, or a declaration with its initialisers."""
    current = []
    depth = 0
    conditions = []  # the bracket depths the open conditions started at
    for i, tok in enumerate(toks):
        value = tok[0]
        if value in (";", "{", "}", "else", "do"):
            if current:
                yield current
            current = []
            continue
        current.append(tok)
        if value == "(":
            if i > 0 and toks[i - 1][0] in ("if", "while", "for", "switch"):
                conditions.append(depth)
            depth += 1
        elif value == ")":
            depth -= 1
            if conditions and conditions[-1] == depth:
                conditions.pop()
                yield current
                current = []
    if current:
        yield current


def unordered_pairs(statement):
    """(line of the first draw, line of the second) for each two draws of the
    statement that no &&, || or ?: orders."""
    # The bracket path of each token: the indices of the open brackets it is in.
    paths = []
    stack = []
    draws = []
    for i, (tok, line) in enumerate(statement):
        if tok in CLOSE and stack:
            stack.pop()
        paths.append(tuple(stack))
        if tok in OPEN:
            stack.append(i)
        if DRAW.match(tok) and i + 1 < len(statement) and statement[i + 1][0] == "(":
            # Not the name in a declaration or a definition: those stand alone
            # in their statement, or after a type name.
            draws.append(i)
    found = []
    for a_index, a in enumerate(draws):
        for b in draws[a_index + 1:]:
            common = 0
            while (common < len(paths[a]) and common < len(paths[b])
                   and paths[a][common] == paths[b][common]):
                common += 1
            level = paths[a][:common]
            between = [statement[k][0] for k in range(a + 1, b) if paths[k] == level]
            if "," in between or not ORDERING.intersection(between):
                found.append((statement[a][1], statement[b][1]))
    return found


def check_text(text):
    found = []
    for statement in statements(tokens(text)):
        found.extend(unordered_pairs(statement))
    return found


# (source, how many unordered pairs of draws it holds)
CASES = [
    ("f(randomUpTo(3), randomUpTo(4));", 1),
    ("x = 180 + randomUpTo(360) * randomUpTo(2);", 1),
    ("spawn(pool, 180 + randomUpTo(360), -4,\n      1 + randomUpTo(10) / 10.0);", 1),
    ("const double a = degreeToRadian(randomUpTo(359)) + randomSign();", 1),
    ("v[randomUpTo(3)] = randomUpTo(4);", 1),
    ("g(f(randomUpTo(1)), h(2, randomUpTo(2)));", 1),
    ("f(randomUpTo(1), randomUpTo(2), randomUpTo(3));", 3),
    ("f(c ? randomUpTo(1) : 0, randomUpTo(2));", 1),
    ("f(randomUpTo(1) && a, randomUpTo(2));", 1),
    ("int a = randomUpTo(1), b = randomUpTo(2);", 1),
    ("Point p{randomUpTo(1), randomUpTo(2)};", 1),
    ("#define TWO randomUpTo(1) + randomUpTo(2)\n", 1),
    ("x = randomUpTo(1) + (c ? 1 : 0) + randomUpTo(2);", 1),
    ("if (c && randomUpTo(1) + randomUpTo(2) > 3) go();", 1),
    # Ordered or apart: these pass.
    ("const int a = randomUpTo(3);\nconst int b = randomUpTo(4);\nf(a, b);", 0),
    ("x = c ? randomUpTo(1) : randomUpTo(2);", 0),
    ("if (randomUpTo(1) == 0 && randomUpTo(5) > 2) go();", 0),
    ("if (randomUpTo(1) == 0 || randomUpTo(5) > 2) go();", 0),
    ("x = randomUpTo(1) + a && b + randomUpTo(2);", 0),
    ("c ? f(randomUpTo(1), 0) : g(randomUpTo(2));", 0),
    ("for (int i = randomUpTo(1); i < n; ++i) f(randomUpTo(2));", 0),
    ("for (int i = 0; i < n; i += randomUpTo(1)) f(randomUpTo(2));", 0),
    ("if (randomUpTo(2) != 0) layer = randomUpTo(1) == 0 ? 19 : 20;", 0),
    ("while (randomUpTo(2) != 0) x += randomUpTo(1);", 0),
    ("if (c) x = randomUpTo(1); else y = randomUpTo(2);", 0),
    ("do x += randomUpTo(1); while (randomUpTo(2) != 0);", 0),
    ("if (f(randomUpTo(1), randomUpTo(2))) go();", 1),
    ("if (c) x = randomUpTo(1) - randomUpTo(2);", 1),
    ("int randomSign() { return randomUpTo(1) == 1 ? 1 : -1; }", 0),
    ("int randomUpTo(int max);\nint randomSign();", 0),
    ("f(seedRandom(1), randomness(2), myrandomUpTo(3), randomUpTo(4));", 0),
    ("// randomUpTo(1) + randomUpTo(2)\n/* f(randomUpTo(1), randomUpTo(2)) */", 0),
    ("puts(\"randomUpTo(1), randomUpTo(2)\");", 0),
    ("puts(R\"(randomUpTo(1), randomUpTo(2))\");\nchar c = ')';", 0),
    ("f(randomUpTo(1));\n#include <random>\ng(randomUpTo(2));", 0),
    ("forEach(p, [](R& r) { r.x = randomUpTo(1); r.y = randomUpTo(2); });", 0),
]


def self_test():
    failed = 0
    for source, want in CASES:
        got = len(check_text(source))
        if got != want:
            print(f"rule case: {got} unordered pairs, expected {want}, in:\n  {source}")
            failed += 1
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


def scan(root, folders):
    count = 0
    found = 0
    for top in folders:
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(names):
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                count += 1
                for first, second in check_text(text):
                    where = f"line {first}" if first == second else f"lines {first} and {second}"
                    print(f"{os.path.relpath(path, root)}: two random draws in one expression, {where}")
                    found += 1
    if found:
        print(f"{found} expressions with two random draws; give each draw a statement of its own")
        return 1
    print(f"{count} files, no expression with two random draws")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=".")
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("folders", nargs="*")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    return scan(args.root, args.folders or FOLDERS)


if __name__ == "__main__":
    sys.exit(main())
