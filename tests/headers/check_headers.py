#!/usr/bin/env python3
"""Guards the header layout of the tree.

  duplicates      a declaration said twice: the same function signature, extern
                  variable, constant or type declared twice in one header, or in
                  two headers (of one room, one subsystem or anywhere else)
  includes        game code that includes a header of another room other than
                  that room's public header, a platform-internal header, or a
                  header of the machine (SDL, GL, the operating system); and any
                  include that points up the layers (LAYERS below), from the
                  game or from platform/
  self-contained  a header that does not compile on its own, with the flags of
                  the project (taken from the build's compile_commands.json)

Run with no check name to run all three; --self-test runs the layer rule on
its table of cases. Exit status 0 when clean.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

# Folders of the game itself; tools/, tests/ and bench/ are not game code.
GAME_DIRS = ["core", "assets", "player", "enemies", "stages", "bosses", "frontend", "replay", "legacy"]
# Subsystems divided into rooms (one sub-folder per concern).
ROOMED_DIRS = ["core", "assets", "player", "enemies", "platform", "stages", "bosses", "legacy"]
# Headers checked for duplicates and for compiling on their own.
HEADER_DIRS = GAME_DIRS + ["platform", "tools"]

INCLUDE_EXCEPTIONS = set()

# The layers, lowest first. A file includes headers of its own layer and of
# the layers below it, never above: platform <- assets <- core <- player <-
# the rest. What a lower layer calls or reads of a higher one is declared in
# core/services and defined by its owner.
LAYERS = {
    "platform": 0,
    "assets": 1,
    "core": 2,
    "player": 3,
    "enemies": 4, "stages": 4, "bosses": 4, "frontend": 4, "replay": 4, "legacy": 4,
}
# The upward includes that still stand, by (source folder or file, target
# folder or header), each with its reason. Anything else that points up fails.
UPWARD_EXCEPTIONS = {
    ("assets", "core"): "the asset loaders read the settings and the play state, and the music cues are "
                        "movers of the world: assets and core are not parted yet",
    ("core/world/state_digest.cpp", "*"): "the digest walks the named records of every room; its place is above "
                                          "them all",
}

# The C++ standard library, less the parts that reach the machine directly
# (files, threads): the only angle-bracket headers game code may use.
STANDARD_HEADERS = set("""
algorithm any array atomic barrier bit bitset cassert ccomplex cctype cerrno cfenv cfloat charconv chrono
cinttypes ciso646 climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp
csignal cstdalign cstdarg cstdbool cstddef cstdint cstdio cstdlib cstring ctgmath ctime cuchar cwchar cwctype
deque exception execution expected filesystem format forward_list fstream functional future initializer_list
iomanip ios iosfwd iostream istream iterator latch limits list locale map memory memory_resource mutex new
numbers numeric optional ostream queue random ranges ratio regex scoped_allocator semaphore set shared_mutex
source_location span sstream stack stdexcept stop_token streambuf string string_view syncstream system_error
thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector version
""".split()) - {"filesystem", "fstream", "thread", "future"}


def source_files(root):
    """The .cpp, .hpp and .def (X-macro tables) files of the folders the
    checks cover, relative to root (build folders live beside them, never
    inside)."""
    out = []
    for top in sorted(set(HEADER_DIRS + GAME_DIRS)):
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in names:
                if name.endswith((".cpp", ".hpp", ".def")):
                    out.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(out)


def top_folder(path):
    return path.split("/", 1)[0]


def room_of(path):
    """The room a file belongs to: core/world, player/hud, ..., or the top
    folder for the subsystems that are one room (enemies, stages, ...)."""
    parts = path.split("/")
    if parts[0] in ROOMED_DIRS and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def public_header(room):
    return room + "/" + room.rsplit("/", 1)[-1] + ".hpp"


# --- A small C++ lexer: enough for namespace-scope declarations ---

TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|\.\.\.|->|&&|\|\||\S")


def strip_code(text):
    """Comments, literals and preprocessor lines removed (each line kept, so
    line numbers stay right); a literal becomes the token "STR"."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if at_line_start and c == "#":
            # a preprocessor line, with its continuations
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\n")
                    i += 2
                    continue
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
            continue
        if c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(" STR ")
            out.append("\n" * text.count("\n", i, j))
            i = j + 1
            continue
        if c == "\n":
            at_line_start = True
        out.append(c)
        i += 1
    return "".join(out)


def tokenize(text):
    tokens = []
    for number, line in enumerate(strip_code(text).split("\n"), 1):
        tokens.extend((m.group(0), number) for m in TOKEN.finditer(line))
    return tokens


BUILTIN_TYPES = {"void", "bool", "char", "char8_t", "char16_t", "char32_t", "wchar_t", "short", "int", "long",
                 "float", "double", "signed", "unsigned", "auto"}
SPECIFIERS = {"inline", "static", "extern", "constexpr", "consteval", "constinit", "virtual", "explicit",
              "thread_local"}
KEEP_BEFORE_NAME = {"::", "const", "volatile", "struct", "class", "enum", "union", "typename"}


def split_top(tokens, separator=","):
    """Splits at separators outside (), [], {} and <>."""
    parts, current, depth = [], [], 0
    for t in tokens:
        if t in "([{<":
            depth += 1
        elif t in ")]}>":
            depth -= 1
        if t == separator and depth == 0:
            parts.append(current)
            current = []
        else:
            current.append(t)
    parts.append(current)
    return parts


def parameter_type(tokens):
    """A parameter without its name and default value."""
    depth = 0
    for k, t in enumerate(tokens):
        if t in "([{<":
            depth += 1
        elif t in ")]}>":
            depth -= 1
        elif t == "=" and depth == 0:
            tokens = tokens[:k]
            break
    tokens = list(tokens)
    # (&name)[N], (*name)(args)
    for k in range(len(tokens) - 3):
        if tokens[k] == "(" and tokens[k + 1] in ("*", "&", "&&") and tokens[k + 3] == ")" \
                and re.match(r"[A-Za-z_]\w*$", tokens[k + 2]):
            del tokens[k + 2]
            return " ".join(tokens)
    # name[N]
    end = len(tokens)
    while end > 0 and tokens[end - 1] == "]":
        start = end - 1
        while start > 0 and tokens[start] != "[":
            start -= 1
        end = start
    name_at = end - 1
    if name_at >= 1 and re.match(r"[A-Za-z_]\w*$", tokens[name_at]) and tokens[name_at] not in BUILTIN_TYPES \
            and tokens[name_at - 1] not in KEEP_BEFORE_NAME:
        del tokens[name_at]
    return " ".join(tokens)


class Declaration:
    def __init__(self, kind, key, name, line, text):
        self.kind = kind    # function, variable, constant, type, forward
        self.key = key
        self.name = name
        self.line = line
        self.text = text


def strip_template(stmt):
    if stmt and stmt[0] == "template" and len(stmt) > 1 and stmt[1] == "<":
        depth = 0
        for k in range(1, len(stmt)):
            if stmt[k] == "<":
                depth += 1
            elif stmt[k] == ">":
                depth -= 1
                if depth == 0:
                    return stmt[1:k + 1], stmt[k + 1:]
    return [], stmt


def strip_attributes(stmt):
    """Without [[...]] attributes."""
    out, k = [], 0
    while k < len(stmt):
        if stmt[k] == "[" and k + 1 < len(stmt) and stmt[k + 1] == "[":
            while k < len(stmt) and not (stmt[k] == "]" and k + 1 < len(stmt) and stmt[k + 1] == "]"):
                k += 1
            k += 2
            continue
        out.append(stmt[k])
        k += 1
    return out


def classify(stmt, scope, line):
    """The declarations one namespace-scope statement makes."""
    text = " ".join(stmt)
    template, stmt = strip_template(strip_attributes(stmt))
    if not stmt or stmt[0] in ("using", "typedef", "static_assert", "friend", "namespace", "STR", "template"):
        return []
    head = [t for t in stmt if t not in SPECIFIERS]
    if head and head[0] in ("class", "struct", "union", "enum"):
        words = head[1:]
        if words and words[0] in ("class", "struct"):  # enum class
            words = words[1:]
        if not words:
            return []
        name = scope + words[0]
        if "{}" in head:
            return [Declaration("type", ("type", name), name, line, text)]
        if len(words) == 1 or words[1] == ":":
            return [Declaration("forward", ("forward", name), name, line, text)]
        return []
    # a function: the first "(" at the top that follows a name
    depth = 0
    for k, t in enumerate(head):
        if t == "=" and depth == 0:
            break
        if t in "[{<":
            depth += 1
        elif t in "]}>":
            depth -= 1
        elif t == "(" and depth == 0:
            if k > 0 and head[k - 1] not in ("*", "&") and k + 1 < len(head) and head[k + 1] in ("*", "&"):
                break  # a pointer to a function: a variable
            if k == 0 or not re.match(r"[A-Za-z_~]\w*$|operator", head[k - 1]):
                break
            name_start = k - 1
            while name_start >= 2 and head[name_start - 1] == "::":
                name_start -= 2
            if name_start >= 1 and head[name_start - 1] == "operator":
                name_start -= 1
            name = scope + "".join(head[name_start:k])
            close = k
            level = 0
            for m in range(k, len(head)):
                if head[m] == "(":
                    level += 1
                elif head[m] == ")":
                    level -= 1
                    if level == 0:
                        close = m
                        break
            params = head[k + 1:close]
            kinds = () if params in ([], ["void"]) else tuple(parameter_type(p) for p in split_top(params))
            return [Declaration("function", ("function", name, " ".join(template), kinds), name, line, text)]
    # variables and constants: one declarator or more
    kind = "variable" if "extern" in stmt or "constexpr" not in stmt and "const" not in stmt else "constant"
    out = []
    for declarator in split_top(head):
        names = []
        depth = 0
        for t in declarator:
            if t in "([{<":
                depth += 1
            elif t in ")]}>":
                depth -= 1
            elif t == "=" and depth == 0:
                break
            elif depth == 0 and re.match(r"[A-Za-z_]\w*$", t) and t not in BUILTIN_TYPES and t not in SPECIFIERS:
                names.append(t)
        # (*name) declarators
        for m in range(len(declarator) - 2):
            if declarator[m] == "(" and declarator[m + 1] in ("*", "&"):
                names.append(declarator[m + 2])
        if names:
            name = scope + names[-1]
            out.append(Declaration(kind, (kind, name), name, line, text))
    return out


def declarations(text):
    """Every namespace-scope declaration of a header, in order."""
    tokens = tokenize(text)
    found = []

    def skip_block(i):
        depth = 0
        while i < len(tokens):
            if tokens[i][0] == "{":
                depth += 1
            elif tokens[i][0] == "}":
                depth -= 1
                if depth == 0:
                    return i + 1
            i += 1
        return i

    def walk(i, scope):
        stmt, line = [], None
        while i < len(tokens):
            t, number = tokens[i]
            if t == "}":
                return i + 1
            if line is None:
                line = number
            if t == "{":
                if stmt[:1] == ["namespace"] or stmt[:2] == ["extern", "STR"]:
                    named = stmt[0] == "namespace" and len(stmt) > 1
                    inner = scope + ("".join(stmt[1:]) + "::" if named else "")
                    i = walk(i + 1, inner)
                    stmt, line = [], None
                    continue
                i = skip_block(i)
                stmt.append("{}")
                _, rest = strip_template(stmt)
                is_type = rest[:1] and rest[0] in ("class", "struct", "union", "enum")
                top = [x for x in rest if x != "{}"]
                if not is_type and "(" in top and "=" not in top[:top.index("(")]:
                    found.extend(classify(stmt, scope, line))
                    stmt, line = [], None
                continue
            i += 1
            if t == ";":
                found.extend(classify(stmt, scope, line))
                stmt, line = [], None
                continue
            stmt.append(t)
        return i

    walk(0, "")
    return found


# --- The checks ---

def scanned_headers(files):
    return [f for f in files if f.endswith(".hpp") and top_folder(f) in HEADER_DIRS]


def check_duplicates(root, files):
    problems = []
    seen = {}  # key -> [(header, declaration)]
    for header in scanned_headers(files):
        with open(os.path.join(root, header), encoding="utf-8") as f:
            decls = declarations(f.read())
        local = {}
        for d in decls:
            if d.key in local:
                problems.append(f"{header}:{d.line}: {d.kind} {d.name} declared again "
                                f"(first at line {local[d.key].line})")
                continue
            local[d.key] = d
            if d.kind != "forward":
                seen.setdefault(d.key, []).append((header, d))
    for key, places in sorted(seen.items()):
        if len(places) > 1:
            where = ", ".join(f"{h}:{d.line}" for h, d in places)
            problems.append(f"{places[0][1].kind} {places[0][1].name} declared in more than one header: {where}")
    return problems


INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def upward_allowed(source, name):
    for (where, target), _ in UPWARD_EXCEPTIONS.items():
        if source != where and top_folder(source) != where:
            continue
        if target == "*" or target == name or target == top_folder(name):
            return True
    return False


def check_direction(source, line, name):
    """The layer rule for one quoted include: a problem, or None."""
    source_layer = LAYERS.get(top_folder(source))
    target_layer = LAYERS.get(top_folder(name))
    if source_layer is None or target_layer is None or target_layer <= source_layer:
        return None
    if upward_allowed(source, name):
        return None
    return (f'{source}:{line}: "{name}" points up the layers ({top_folder(source)} may include only '
            f'{", ".join(sorted(k for k, v in LAYERS.items() if v <= source_layer))}); declare what it needs in '
            f'core/services')


def check_includes(root, files):
    problems = []
    existing = set(files)
    for source in files:
        if not source.endswith((".cpp", ".hpp")) or top_folder(source) != "platform":
            continue
        with open(os.path.join(root, source), encoding="utf-8") as f:
            text = f.read()
        for m in INCLUDE.finditer(text):
            if m.group(1) == '"':
                problem = check_direction(source, text.count("\n", 0, m.start()) + 1, m.group(2))
                if problem:
                    problems.append(problem)
    for source in files:
        if not source.endswith((".cpp", ".hpp")) or top_folder(source) not in GAME_DIRS:
            continue
        room = room_of(source)
        with open(os.path.join(root, source), encoding="utf-8") as f:
            text = f.read()
        for m in INCLUDE.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            kind, name = m.group(1), m.group(2)
            where = f"{source}:{line}: "
            if kind == "<":
                if name not in STANDARD_HEADERS:
                    problems.append(where + f"<{name}> is not the C++ standard library; only platform/ asks "
                                            f"the machine")
                continue
            if name not in existing:
                problems.append(where + f'"{name}" is not found in the game, platform or tools folders '
                                        f'(include paths start at the top of the tree)')
                continue
            problem = check_direction(source, line, name)
            if problem:
                problems.append(problem)
                continue
            target_top = top_folder(name)
            if target_top == "platform":
                if "/" in name[len("platform/"):]:
                    problems.append(where + f'"{name}" is inside platform/; game code includes only the '
                                            f'platform/*.hpp headers')
                continue
            if target_top not in GAME_DIRS:
                problems.append(where + f'"{name}" is not game code')
                continue
            target_room = room_of(name)
            if target_room == room or name == public_header(target_room):
                continue
            if (room, name) in INCLUDE_EXCEPTIONS:
                continue
            problems.append(where + f'"{name}" belongs to {target_room}/; from outside the room include '
                                    f'"{public_header(target_room)}"')
    return problems


# The layer rule on a table of cases: (source, included header, allowed).
DIRECTION_CASES = [
    ("core/draw/world_draw.cpp", "core/world/world.hpp", True),
    ("core/draw/world_draw.cpp", "assets/groups/groups.hpp", True),
    ("core/draw/world_draw.cpp", "platform/draw.hpp", True),
    ("core/draw/world_draw.cpp", "player/hud/hud.hpp", False),
    ("core/world/world.hpp", "stages/stages.hpp", False),
    ("core/world/world_update.cpp", "bosses/bosses.hpp", False),
    ("core/world/state_digest.cpp", "bosses/bosses.hpp", True),
    ("player/hud/hud.cpp", "core/services/services.hpp", True),
    ("player/hud/hud.cpp", "frontend/frontend.hpp", False),
    ("player/joining/joining.hpp", "replay/replay.hpp", False),
    ("frontend/title/title.cpp", "replay/replay.hpp", True),
    ("legacy/legacy.cpp", "player/ship/ship.hpp", True),
    ("assets/audio/music_cues.cpp", "core/world/world.hpp", True),
    ("assets/audio/sound_effects.cpp", "replay/replay.hpp", False),
    ("platform/render/present.cpp", "platform/render/renderer.hpp", True),
    ("platform/render/present.cpp", "core/settings/settings.hpp", False),
]


def self_test():
    failures = 0
    for source, name, allowed in DIRECTION_CASES:
        if (check_direction(source, 1, name) is None) != allowed:
            print(f"direction rule: {source} including {name} should be {'allowed' if allowed else 'refused'}")
            failures += 1
    print(f"direction rule: {len(DIRECTION_CASES) - failures} of {len(DIRECTION_CASES)} cases right")
    return 1 if failures else 0


def compile_commands(build):
    path = os.path.join(build, "compile_commands.json")
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    commands = {}
    for e in entries:
        args = e.get("arguments") or shlex.split(e["command"])
        commands[os.path.realpath(e["file"])] = (e["directory"], args)
    return commands


def syntax_command(args, source):
    """The compile command of `source` turned into a syntax check of stdin,
    without the precompiled header the build reads first: a header must
    compile on its own includes."""
    out = [args[0]]
    skip = 0
    for i, a in enumerate(args[1:], 1):
        if skip:
            skip -= 1
            continue
        if a in ("-o", "-MF", "-MT", "-MQ", "-include"):
            skip = 1
            continue
        # clang's form: -Xclang -include-pch -Xclang FILE, -Xclang -include -Xclang FILE
        if a == "-Xclang" and i + 1 < len(args) and args[i + 1] in ("-include-pch", "-include"):
            skip = 3
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch") or os.path.realpath(a) == source:
            continue
        out.append(a)
    return out + ["-fsyntax-only", "-x", "c++", "-"]


def check_self_contained(root, files, build, jobs):
    commands = compile_commands(build)
    root = os.path.realpath(root)
    sources = sorted((os.path.relpath(source, root).replace(os.sep, "/"), command)
                     for source, command in commands.items() if source.startswith(root + os.sep))

    def command_for(header):
        # the flags of a source in the header's folder or below it (the
        # shallowest), else of the nearest folder above
        folder = os.path.dirname(header)
        while True:
            prefix = folder + "/" if folder else ""
            near = [(relative.count("/"), relative, command) for relative, command in sources
                    if relative.startswith(prefix)]
            if near:
                _, relative, (directory, args) = min(near)
                return directory, syntax_command(args, os.path.join(root, relative))
            if not folder:
                return None
            folder = os.path.dirname(folder)

    def run(header):
        found = command_for(header)
        if found is None:
            return header, f"no compile command near {header} in {build}/compile_commands.json"
        directory, command = found
        result = subprocess.run(command, cwd=directory, input=f'#include "{header}"\n',
                                capture_output=True, text=True)
        output = (result.stdout + result.stderr).strip()
        if result.returncode != 0 or output:
            return header, output or f"exit status {result.returncode}"
        return header, None

    problems = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for header, output in pool.map(run, scanned_headers(files)):
            if output is not None:
                problems.append(f"{header} does not compile on its own (or warns):\n    " +
                                output.replace("\n", "\n    "))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("checks", nargs="*", metavar="CHECK",
                        help="duplicates, includes or self-contained (default: all three)")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."),
                        help="the source tree")
    parser.add_argument("--build", help="a configured build folder (for self-contained)")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--list", metavar="HEADER", help="print the declarations the parser finds in HEADER")
    parser.add_argument("--self-test", action="store_true", help="the layer rule on its table of cases")
    options = parser.parse_args()
    if options.self_test:
        return self_test()
    root = os.path.realpath(options.root)
    if options.list:
        with open(options.list, encoding="utf-8") as f:
            for d in declarations(f.read()):
                print(f"{d.line}: {d.kind} {d.key}")
        return 0
    files = source_files(root)
    checks = options.checks or ["duplicates", "includes", "self-contained"]
    for check in checks:
        if check not in ("duplicates", "includes", "self-contained"):
            parser.error(f"unknown check {check}")
    failed = False
    for check in checks:
        if check == "duplicates":
            problems = check_duplicates(root, files)
        elif check == "includes":
            problems = check_includes(root, files)
        else:
            if not options.build:
                parser.error("self-contained needs --build")
            problems = check_self_contained(root, files, options.build, options.jobs)
        for p in problems:
            print(p)
        print(f"{check}: {'%d problem(s)' % len(problems) if problems else 'clean'}")
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
