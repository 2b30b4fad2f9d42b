#!/usr/bin/env python3
"""A whole BOOST game that ends in game over, played headless on the stand-in
data and the service stand-in, then watched again from the REPLAY list.

The recording (game_over/record.input) loses every ship in stage 1, lets the
continue count run out, types ABA on the name grid, saves the replay in slot
1 and leaves for the title, then opens the local ranking from the main menu
on the run's stage-1 table and goes back to the title. Checked: the screens
come in that order; the
name file, the score file's rows and the stand-in boards hold the run at
byte level; slot 1 holds a whole replay; the achievement of the run is
unlocked. The playback (game_over/playback.input, in the same folder with
the achievement store emptied) opens slot 1 from the REPLAY list: its
per-frame digests are the recording's from stage-1 frame 1 to the game
over, the list comes back at its end, and nothing is unlocked.

    game_over_run.py <vantacore-headless> <stand-in data folder> <test data folder>
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

ENTRY = 312  # one row of the score file
STAGE1_BLOCK = 49920  # the stage-1 rows follow the full-run rows
SELF = 76561197960265729  # the stand-in's own user
NAME = "ABA"  # typed on the grid; no default row has it
DETAIL_WORDS = 16  # of a board entry, after its user and score
RECORD_PASSES = 7950
PLAYBACK_PASSES = 5600


def fail(message, log=""):
    print("game_over_run: FAILED: " + message, file=sys.stderr)
    if log:
        print("--- runner output ---\n" + log[-3000:], file=sys.stderr)
    sys.exit(1)


def run(runner, game, script, passes, work, name):
    screens = os.path.join(work, name + ".screens")
    digest = os.path.join(work, name + ".digest")
    done = subprocess.run(
        [runner, "--game-dir", game, "--steam", "--no-draw", "--frames", str(passes), "--input", script,
         "--screen-log", screens, "--digest", digest, "--digest-from-replay"],
        capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"the {name} run ended with {done.returncode}", done.stderr)
    with open(screens) as f:
        shown = [(int(p), s) for p, s in (line.split() for line in f)]
    with open(digest) as f:
        digests = f.read().splitlines()
    first = [int(line.split()[-1]) for line in done.stderr.splitlines() if "the replay ran from pass" in line]
    if not first:
        fail(f"the {name} run had no replay", done.stderr)
    return shown, digests, first[0], done.stderr


def screens_in_order(shown, wanted, name):
    """The passes at which each wanted screen first comes, in this order."""
    passes = []
    at = 0
    for screen in wanted:
        found = [p for p, s in shown[at:] if s == screen]
        if not found:
            fail(f"the {name} run never showed {screen} after {wanted[:len(passes)]}: {shown}")
        at = next(i for i, (p, s) in enumerate(shown) if p == found[0] and s == screen)
        passes.append(found[0])
    return passes


def read(path):
    with open(path, "rb") as f:
        return f.read()


def u64(b, at):
    return struct.unpack_from("<Q", b, at)[0]


def i32(b, at):
    return struct.unpack_from("<i", b, at)[0]


def text(b, at):
    return b[at:b.index(b"\0", at)].decode("latin-1")


def boards(b):
    """The stand-in's boards: name -> [(user, score)]."""
    if b[:4] != b"VCLB":
        fail("the stand-in boards file has no header")
    count = struct.unpack_from("<I", b, 8)[0]
    at, out = 12, {}
    for _ in range(count):
        length = b[at]
        name = b[at + 1:at + 1 + length].decode()
        at += 1 + length
        entries = struct.unpack_from("<I", b, at)[0]
        at += 4
        rows = []
        for _ in range(entries):
            low, high, score = struct.unpack_from("<IIi", b, at)
            rows.append((high << 32 | low, score))
            at += 12 + 4 * DETAIL_WORDS
        out[name] = rows
    if at != len(b):
        fail(f"the stand-in boards file has {len(b) - at} bytes past its boards")
    return out


def main():
    runner, standin, data = sys.argv[1:4]
    work = tempfile.mkdtemp()
    try:
        game = os.path.join(work, "game")
        os.makedirs(game)
        for archive in os.listdir(standin):
            if archive.endswith(".jojo"):
                os.symlink(os.path.join(standin, archive), os.path.join(game, archive))

        shown, recorded, first, log = run(runner, game, os.path.join(data, "game_over", "record.input"),
                                          RECORD_PASSES, work, "recording")
        # The ranking opens on the run's table, BOOST (category 0) with TYPE-I
        # (page 0) under the arcade rules; the next category is its stage-1 table.
        stage, over, entry, save, title, _, ranking, stage1_table, back = screens_in_order(
            shown, ["stage-1", "continue", "name-entry", "save-list", "title", "main-menu", "ranking-0-0",
                    "ranking-1-0", "title"], "recording")
        if shown[-1][1] != "title":
            fail(f"the recording did not end on the title: {shown[-3:]}")

        folder = os.path.join(game, "data")
        if read(os.path.join(folder, "lastEntryLocalName.dat")) != b"ABA|":
            fail("the name file does not hold the typed name")
        scores = read(os.path.join(folder, "arcadescore0000.dat"))
        if len(scores) != 98160:
            fail(f"the score file has {len(scores)} bytes")
        # BOOST (mode 0) with TYPE-I (ship 0): the first table of each block.
        # The run's score is below the tenth full-run row (1,000,000) but above
        # the tenth stage-1 row (100,000): it enters the stage-1 table alone.
        full = [k for k in range(10) if text(scores, k * ENTRY + 40) == NAME]
        stage1 = [k for k in range(10) if text(scores, STAGE1_BLOCK + k * ENTRY + 40) == NAME]
        if full or len(stage1) != 1:
            fail(f"{NAME} is in rows {full} of the full-run table and {stage1} of the stage-1 table")
        row = STAGE1_BLOCK + stage1[0] * ENTRY
        score = u64(scores, row + 8)
        if not 100000 < score < u64(scores, 9 * ENTRY + 8):
            fail(f"the stage-1 row's score is {score}")
        if i32(scores, row + 24) != 1 or i32(scores, row + 32) != 0:
            fail(f"the stage-1 row: progress {i32(scores, row + 24)}, ship {i32(scores, row + 32)}")
        # The rows keep their order: the one above scores more, the one below less.
        if stage1[0] > 0 and u64(scores, row - ENTRY + 8) < score:
            fail(f"the row above {NAME} scores less")
        if stage1[0] < 9 and u64(scores, row + ENTRY + 8) > score:
            fail(f"the row below {NAME} scores more")
        uploaded = boards(read(os.path.join(folder, "steam-standin-boards.dat")))
        for board in ("AC_BO_I", "AC_BO_I_ST01"):
            if uploaded.get(board) != [(SELF, score // 10)]:
                fail(f"the board {board} holds {uploaded.get(board)}, not the run's score {score} / 10")
        others = [name for name, rows in uploaded.items() if rows and name not in ("AC_BO_I", "AC_BO_I_ST01")]
        if others:
            fail(f"boards of other modes or ships took entries: {others}")
        replay = read(os.path.join(game, "replay", "001.replay"))
        if len(replay) != 327768:
            fail(f"slot 1 holds {len(replay)} bytes")
        achievements = os.path.join(folder, "steam-standin-achievements.dat")
        unlocked = read(achievements).split()
        if b"ACH_PLAY_TYPE_I" not in unlocked:
            fail(f"the recording unlocked {unlocked}")

        # The playback, from an empty achievement store.
        os.remove(achievements)
        shown_back, played, first_back, log_back = run(runner, game, os.path.join(data, "game_over", "playback.input"),
                                                       PLAYBACK_PASSES, work, "playback")
        listed, stage_back, over_back, after = screens_in_order(
            shown_back, ["replay-list", "stage-1", "continue", "other"], "playback")
        screens_in_order([s for s in shown_back if s[0] > after], ["replay-list"], "playback")
        # Its own replay from the first frame to the game over, line for line.
        lines = after - first_back
        if lines < 3000 or lines > len(recorded) or lines > len(played):
            fail(f"the playback ran {lines} frames of a {len(recorded)}-line recording")
        for i in range(lines):
            if recorded[i] != played[i]:
                fail(f"the playback parts from the recording at stage-1 frame {i + 1}: {recorded[i]} against {played[i]}")
        if over - first != over_back - first_back:
            fail("the continue screen came at another frame in the playback")
        if os.path.exists(achievements) and read(achievements).split():
            fail(f"the playback unlocked {read(achievements).split()}")
        print(f"game_over_run: recording: stage 1 at pass {stage}, continue {over}, name entry {entry}, "
              f"save list {save}, title {title}, ranking {ranking} (stage-1 table {stage1_table}), title {back}; playback of slot 1: {lines} frames as recorded "
              f"(replay frame 1 at pass {first_back}, the continue at its frame {over_back - first_back + 1})")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
