# SPDX-License-Identifier: GPL-3.0-or-later
"""What the two Orca runs (orca_run.py for the drill, orca_class_run.py for
the teacher's program) share: Orca itself started with openbox inside the
run's own D-Bus session and process namespace (orca_run.sh starts the run),
its debug output read as it is written, keys sent and what Orca spoke at
each step taken from its SPEECH OUTPUT lines.

Orca's debug output goes to a pseudo-terminal (script -f), so that each line
is written as Orca says it; Orca's speech-dispatcher speaks with its dummy
voice into ALSA's null device. Orca sets the accessibility bus enabled, as
on any desktop, and the program, started after it, opens itself to it.
Settings, caches and the runtime folder are the run's own.

Each step sends keys with xdotool, waits until Orca has said what the step
is about, then until Orca's log has stood still for a moment, and takes the
SPEECH OUTPUT lines since the step began as what was heard.
"""
import os
import re
import subprocess
import time

from keyed_run import KeyedRun

# How long Orca must stay silent before a step counts as heard whole.
QUIET = 1.0
# The longest Orca may take to say what a step is about.
BOUND = 30

# Orca's debug line of one utterance: the text, then the voice it is said in.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{.*\}$")


class OrcaLog:
    """Orca's debug output as it is written."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.partial = b""
        self.offset = 0
        self.changed = time.monotonic()

    def read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        if not data:
            return
        self.offset += len(data)
        self.changed = time.monotonic()
        data = self.partial + data
        *whole, self.partial = data.split(b"\n")
        for line in whole:
            self.lines.append(line.decode("utf-8", "replace").rstrip("\r"))

    def spoken(self, start=0):
        """What Orca spoke from line `start` on, one utterance a line."""
        said = []
        for line in self.lines[start:]:
            match = SPOKEN.search(line)
            if match:
                said.append(match.group(1))
        return said


def environment(work):
    env = dict(os.environ)
    home = os.path.join(work, "home")
    for folder in ("config", "data", "cache"):
        os.makedirs(os.path.join(home, folder), exist_ok=True)
    env.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        # Orca's own words in Japanese, as on a Japanese desktop; the
        # machine need not have a Japanese locale for them.
        "LANG": "C.UTF-8",
        "LC_ALL": "",
        "LANGUAGE": "ja",
        # Desktop settings that Orca writes stay in this run's memory.
        "GSETTINGS_BACKEND": "memory",
    })
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    speechd = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(speechd, exist_ok=True)
    with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
        # No sound device: the dummy voice plays into ALSA's null device,
        # so that speech-dispatcher never waits on one.
        conf.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                   'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
    return env


class OrcaKeyedRun(KeyedRun):
    """A run played by keys while Orca reads it. `out` is the output folder,
    `work` the run's own folder, `name` what its files in `out` start with
    (name-transcript.txt, name-debug.log, name-program.log)."""

    def __init__(self, out, work, name):
        self.work = work
        self.out = out
        self.debug_log = os.path.join(out, name + "-debug.log")
        self.program_log = os.path.join(out, name + "-program.log")
        super().__init__("orca", os.path.join(out, name + "-transcript.txt"), 100, environment(work))
        self.log = OrcaLog(os.path.join(work, "orca.typescript"))
        self.mark = 0
        self.program = None

    def start(self, program):
        """Starts openbox, then Orca, then `program` (a list of arguments)."""
        ready = os.path.join(self.work, "openbox-ready")
        self.spawn(["openbox", "--sm-disable", "--startup", "touch " + ready],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not self.until(lambda: os.path.exists(ready), 30):
            self.abort("openbox did not start")
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        self.spawn(["script", "-qfec", "orca --user-prefs %s --debug-file /dev/stdout" % prefs, self.log.path],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not self.until(lambda: any("ORCA: Starting registry" in line for line in self.log.lines), 60):
            self.abort("Orca did not start")
        self.quiet()
        self.step("Orca starts")
        with open(self.program_log, "w") as out:
            self.program = self.spawn(program, stdout=out, stderr=subprocess.STDOUT)

    def until(self, condition, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.log.read()
            if condition():
                return True
            time.sleep(0.05)
        return False

    def quiet(self):
        """Waits until Orca has said nothing for QUIET seconds."""
        def silent():
            return time.monotonic() - self.log.changed >= QUIET
        return self.until(silent, BOUND)

    def step(self, title):
        heard = self.log.spoken(self.mark)
        self.mark = len(self.log.lines)
        return super().step(title, heard)

    def shown(self, line):
        return "「%s」" % line

    def write_outputs(self):
        self.log.read()
        with open(self.debug_log, "w", encoding="utf-8") as out:
            out.write("\n".join(self.log.lines) + "\n")
        self.say("transcript %s, Orca's debug log %s" % (self.transcript_file, self.debug_log))

    # --- checks

    def in_order(self, heard, expected, what):
        """Each of `expected` was spoken, whole, in this order."""
        at = 0
        for utterance in heard:
            if at < len(expected) and utterance == expected[at]:
                at += 1
        self.check(at == len(expected), "%s: 「%s」" % (what, "」「".join(expected)))

    def once(self, heard, part, what):
        count = sum(part in utterance for utterance in heard)
        self.check(count == 1, "%s: 「%s」 heard once (heard %d times)" % (what, part, count))

    # --- steps

    def press(self, title, *keys, expect):
        """Sends `keys` and returns what Orca spoke until it fell quiet once
        it had said `expect`."""
        self.keys(*keys)
        return self.heard(title, expect)

    def typed(self, title, text):
        self.type(text)
        # Orca echoes each key as it is typed.
        return self.heard(title, text[-1] + " ")

    def heard(self, title, expect):
        def said():
            return any(expect in utterance for utterance in self.log.spoken(self.mark))
        arrived = self.until(said, BOUND)
        self.quiet()
        heard = self.step(title)
        if not arrived:
            self.abort("%s: Orca never said 「%s」" % (title, expect))
        return heard
