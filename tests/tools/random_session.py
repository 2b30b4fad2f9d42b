#!/usr/bin/env python3
"""Random sessions from the title replay frame for frame.

Each seed draws a session: the menus walked from the title into a game (a
game mode, NOVICE or ARCADE, a ship, a skin, the demonstration skipped),
then play on random presses with pauses, a second player who joins
through the fighter select, stretches without input in which the ships are
lost, continues taken at the countdown or let run out into game over, and
now and then a pause that quits or restarts the run. The session is
recorded headless on the stand-in data; its replay file is played back from
the title as the REPLAY list starts a replay; the playback's digest equals
the recording's in every replay frame the recording ran. Across the seeds
the sessions must reach play, the pause, the fighter select, the continue
countdown and the name entry after a game over.

    random_session.py <vantacore-headless> <stand-in data folder> [SEED...]
"""
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

SEEDS = range(1, 21)
WORKERS = 2  # CI may run on two cores

# Pad words: 1 down, 2 left, 4 right, 8 up; 0x10 shot and decide, 0x20
# lock-on and cancel, 0x40 break, 0x100 start (and pause).
DOWN, LEFT, RIGHT, UP, DECIDE, CANCEL, BREAK, START = 0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x100
PLAY_WORDS = [DECIDE] * 6 + [DOWN, LEFT, RIGHT, UP, 0x11, 0x12, 0x14, 0x18] * 2 + [CANCEL, 0x30, BREAK]

# The menu walk, in passes after the press that leaves the title (the title
# waits for PRESS START by pass 560). The stage-1 script starts about
# PLAY_STARTS passes after that press.
TITLE_WAITS = 565
PLAY_STARTS = 552
PAUSE_FROM = 1000   # stage-1 frames before which the pause does not open
TAKE_OFF_ENDS = 1250
LOST_FROM, LOST_TO = 2300, 3700  # stage-1 frames around the loss of the last ship


class Script:
    def __init__(self, seed):
        self.lines = [f"# random session, seed {seed}"]

    def press(self, at, word, pad=1, length=1):
        if word:
            self.lines.append(f"{at}-{at + length - 1} pad{pad}=0x{word:x}")

    def text(self):
        return "\n".join(self.lines) + "\n"


def menu_walk(rng, s, t, arcade):
    """Title to stage 1: returns what was chosen."""
    novice = not arcade and rng.random() < 0.3
    mode = rng.choice([0, 1] if novice else [0, 1, 2])
    ship = rng.choice([0, 1, 2])
    skin = rng.choice([0, 0, 1, 2])
    s.press(t, DECIDE)                      # PRESS START
    s.press(t + 13, DECIDE)                 # START GAME
    if not novice:
        s.press(t + 26, DOWN)               # ARCADE
    s.press(t + 39, DECIDE)
    if mode != 1:                           # ORIGINAL is where the cursor starts
        s.press(t + 185, UP if mode == 0 else DOWN)
        s.press(t + 200, DECIDE)
    else:
        s.press(t + 187, DECIDE)
    s.press(t + 287, [0, RIGHT, DOWN][ship], length=3)
    decide = DECIDE | [0, CANCEL, BREAK][skin]  # held with the second or third button: a skin
    s.press(t + 317, decide)
    s.press(t + 330, decide)
    for k in range(5):                      # START skips the demonstration
        s.press(t + 393 + 13 * k, START)
    return dict(novice=novice, mode=mode, ship=ship, skin=skin)


def random_play(rng, s, start, end, pad=1):
    at = start
    while at < end:
        length = rng.randint(1, 90)
        s.press(at, rng.choice(PLAY_WORDS), pad, min(length, end - at))
        at += length + rng.randint(1, 25)


def pause(rng, s, at, leave):
    """START opens the pause; BACK (the first row) or cancel closes it, or
    RESTART (the second row) or QUIT (the fourth, after SETTINGS) ends the
    run, confirmed on YES, where the confirm page's cursor starts."""
    s.press(at, START)
    if leave == "back":
        s.press(at + 45 + rng.randint(0, 60), rng.choice([DECIDE, CANCEL]))
        return
    for k in range(1 if leave == "restart" else 3):
        s.press(at + 45 + 13 * k, DOWN)
    s.press(at + 90, DECIDE)
    s.press(at + 115, DECIDE)


def session(seed):
    rng = random.Random(seed)
    s = Script(seed)
    t = TITLE_WAITS + rng.randint(0, 25)
    kind = ["game over", "continue", "join and pause", "join and pause", "quit or restart"][seed % 5]
    # The ships are lost in about the same frames under ARCADE rules; NOVICE
    # gives more of them than a short session waits for.
    chosen = menu_walk(rng, s, t, arcade=kind in ("game over", "continue"))
    play = t + PLAY_STARTS
    if kind in ("game over", "continue"):
        # Play on through the take-off, then leave the ships to be lost.
        random_play(rng, s, play + 200, play + TAKE_OFF_ENDS)
        if rng.random() < 0.5:
            pause(rng, s, play + PAUSE_FROM + rng.randint(260, 400), "back")
        # The countdown comes when the last ship is lost, somewhere in here.
        if kind == "continue":
            # START takes the continue; in play it opens the pause, which
            # DECIDE (on BACK) closes again.
            for at in range(play + LOST_FROM, play + LOST_TO, 70):
                s.press(at, START)
                s.press(at + 30, DECIDE)
        else:
            for at in range(play + LOST_FROM, play + LOST_TO, 13):  # DECIDE hurries the countdown on
                s.press(at, DECIDE)
        frames = play + LOST_TO + 500
    elif kind == "join and pause":
        random_play(rng, s, play + 200, play + 2200)
        join = play + rng.randint(300, 1400)
        s.press(join, START, pad=2)
        s.press(join + 60, DECIDE, pad=2)
        s.press(join + 73, DECIDE, pad=2)
        random_play(rng, s, join + 120, play + 2200, pad=2)
        first = play + PAUSE_FROM + rng.randint(0, 300)
        pause(rng, s, first, "back")
        pause(rng, s, first + 500 + rng.randint(0, 300), "back")
        frames = play + 2300
    else:
        random_play(rng, s, play + 200, play + 1600)
        pause(rng, s, play + PAUSE_FROM + rng.randint(100, 500), rng.choice(["quit", "restart"]))
        frames = play + 1900
    chosen["kind"] = kind
    return s.text(), frames, chosen


def fail(message, log=""):
    print("random_session: FAILED: " + message, file=sys.stderr)
    if log:
        print("--- runner output ---\n" + log[-3000:], file=sys.stderr)
    sys.exit(1)


def game_folder(work, name, standin):
    game = os.path.join(work, name)
    os.makedirs(game)
    for archive in os.listdir(standin):
        if archive.endswith(".jojo"):
            os.symlink(os.path.join(standin, archive), os.path.join(game, archive))
    return game


def run_seed(runner, standin, seed):
    """Records and plays back one session: (seed, chosen, screens, frames, error)."""
    text, frames, chosen = session(seed)
    work = tempfile.mkdtemp(prefix=f"random-session-{seed}-")
    try:
        inputs = os.path.join(work, "session.input")
        with open(inputs, "w") as f:
            f.write(text)
        replay = os.path.join(work, "session.replay")
        digests = {name: os.path.join(work, name + ".digest") for name in ("rec", "play")}
        per_frame = ["--digest-from-replay", "--digest-per-frame"]
        rec = subprocess.run([runner, "--game-dir", game_folder(work, "record", standin), "--no-draw", "--frames",
                              str(frames), "--input", inputs, "--save-replay", replay, "--digest", digests["rec"]]
                             + per_frame + ["--screen-log", os.path.join(work, "screens")],
                             capture_output=True, text=True, timeout=600)
        if rec.returncode != 0:
            return seed, chosen, [], 0, f"the recording ended with {rec.returncode}\n{rec.stderr[-2000:]}"
        with open(os.path.join(work, "screens")) as f:
            screens = [line.split()[1] for line in f]
        if not os.path.exists(replay):
            return seed, chosen, screens, 0, "no replay was recorded"
        play = subprocess.run([runner, "--game-dir", game_folder(work, "play", standin), "--no-draw", "--frames", str(frames),
                               "--verify-replay", replay, "--digest", digests["play"]] + per_frame,
                              capture_output=True, text=True, timeout=600)
        if play.returncode != 0:
            return seed, chosen, screens, 0, f"the playback ended with {play.returncode}\n{play.stderr[-2000:]}"
        with open(digests["rec"]) as f:
            recorded = f.read().splitlines()
        with open(digests["play"]) as f:
            played = f.read().splitlines()
        if len(played) < len(recorded):
            return seed, chosen, screens, 0, f"the playback ran {len(played)} of the {len(recorded)} recorded frames"
        for a, b in zip(recorded, played):
            if a != b:
                compare = subprocess.run([runner, "--compare", digests["rec"], digests["play"]], capture_output=True,
                                         text=True)
                return seed, chosen, screens, 0, f"the playback parts from the recording: {compare.stdout.strip()}"
        return seed, chosen, screens, len(recorded), ""
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    # The game folders link the archives: the links must hold from anywhere.
    runner, standin = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    seeds = [int(a) for a in sys.argv[3:]] or list(SEEDS)
    seen = set()
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        results = list(pool.map(lambda seed: run_seed(runner, standin, seed), seeds))
    for seed, chosen, screens, frames, error in results:
        if error:
            fail(f"seed {seed} ({chosen}): {error}")
        if "stage-1" not in screens:
            fail(f"seed {seed} ({chosen}) never reached stage 1: {screens}")
        seen.update(screens)
        print(f"random_session: seed {seed}: {chosen}; {frames} replay frames played back as recorded; "
              f"screens {' '.join(dict.fromkeys(screens))}")
    if len(seeds) == len(SEEDS):
        missing = {"pause", "fighter-select", "continue", "name-entry"} - seen
        if missing:
            fail(f"no session reached {', '.join(sorted(missing))}")
    print(f"random_session: {len(seeds)} sessions played back as recorded")


if __name__ == "__main__":
    main()
