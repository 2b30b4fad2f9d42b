#!/usr/bin/env python3
"""Random presses from the title on replay identically.

The script is drawn here from a fixed seed: from the pass the title waits
for PRESS START, pad 1 holds a random word (directions, decide, cancel,
shot, lock-on, break, now and then start) for a random number of passes.
The session is recorded headless on the stand-in data and its replay file
played back from the title: the playback's digest equals the recording's
in every frame of the replay, and the run must have reached play. The
playback is made by the second runner when one is given (the optimised
build's: the point of the playback is the comparison).

    random_session.py <vantacore-headless> <stand-in data folder> [SEED [PLAYBACK RUNNER]]
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

PASSES = 4000
TITLE_WAITS = 560  # the title waits for PRESS START by this pass
# Pad words: 1 down, 2 left, 4 right, 8 up; 0x10 shot and decide, 0x20
# lock-on and cancel, 0x40 break, 0x100 start. Decide and the stick most.
# Start (which skips the demonstration) only until START_UNTIL: in play it
# opens the pause, which in a playback is the viewer's, not the replay's.
WORDS = [0x10] * 6 + [0x1, 0x2, 0x4, 0x8, 0x11, 0x12, 0x14, 0x18] * 2 + [0x0] * 3 + [0x20, 0x30, 0x40]
START_UNTIL = 1400


def fail(message, log=""):
    print("random_session: FAILED: " + message, file=sys.stderr)
    if log:
        print("--- runner output ---\n" + log[-3000:], file=sys.stderr)
    sys.exit(1)


def script(seed):
    rng = random.Random(seed)
    lines = [f"# Random presses from the title on, seed {seed}"]
    at = TITLE_WAITS
    while at <= PASSES:
        word = rng.choice(WORDS + [0x100] * 2 if at < START_UNTIL else WORDS)
        length = rng.randint(1, 24)
        end = min(at + length - 1, PASSES)
        if word != 0:
            lines.append(f"{at}-{end} pad1=0x{word:x}")
        # A pass of nothing between presses, so each is a new press.
        at = end + 2
    return "\n".join(lines) + "\n"


def game_folder(work, name, standin):
    game = os.path.join(work, name)
    os.makedirs(game)
    for archive in os.listdir(standin):
        if archive.endswith(".jojo"):
            os.symlink(os.path.join(standin, archive), os.path.join(game, archive))
    return game


def main():
    runner, standin = sys.argv[1:3]
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    player = sys.argv[4] if len(sys.argv) > 4 else runner
    work = tempfile.mkdtemp()
    try:
        inputs = os.path.join(work, "random.input")
        with open(inputs, "w") as f:
            f.write(script(seed))
        replay = os.path.join(work, "random.replay")
        rec = subprocess.run([runner, "--game-dir", game_folder(work, "record", standin), "--no-draw", "--frames",
                              str(PASSES), "--input", inputs, "--save-replay", replay, "--digest",
                              os.path.join(work, "rec.digest"), "--digest-from-replay", "--digest-per-frame", "--screen-log",
                              os.path.join(work, "rec.screens")], capture_output=True, text=True)
        if rec.returncode != 0:
            fail(f"the recording ended with {rec.returncode}", rec.stderr)
        with open(os.path.join(work, "rec.screens")) as f:
            screens = [line.split()[1] for line in f]
        if not any(s.startswith("stage-") and s != "stage-0" for s in screens):
            fail(f"seed {seed} never reached play: {screens}")
        if not os.path.exists(replay):
            fail(f"seed {seed} recorded no replay", rec.stderr)
        play = subprocess.run([player, "--game-dir", game_folder(work, "play", standin), "--verify-replay", replay,
                               "--digest", os.path.join(work, "play.digest"), "--digest-from-replay", "--digest-per-frame"],
                              capture_output=True, text=True)
        if play.returncode != 0:
            fail(f"the playback ended with {play.returncode}", play.stderr)
        with open(os.path.join(work, "rec.digest")) as f:
            recorded = f.read().splitlines()
        with open(os.path.join(work, "play.digest")) as f:
            played = f.read().splitlines()
        # The playback runs one frame past the last recorded press.
        if len(played) < 500:
            fail(f"the playback ran only {len(played)} frames")
        for i, (a, b) in enumerate(zip(recorded, played)):
            if a != b:
                fail(f"seed {seed}: the playback parts from the recording at replay frame {i + 1}: {a} against {b}")
        print(f"random_session: seed {seed}: screens {' '.join(dict.fromkeys(screens))}; "
              f"{min(len(recorded), len(played))} replay frames played back as recorded")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
