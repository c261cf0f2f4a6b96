# SPDX-License-Identifier: GPL-3.0-or-later
"""What the two screen-reader runs (orca_run.py, screen_reader.py) share: a
run of the drill played by keys with xdotool, told step by step, each step's
checks made and reported, and the transcript of what was heard written at
the end, whatever ended the run.

A run makes a KeyedRun, starts its programs with spawn(), sends keys with
keys() and type(), hands what was heard at each step to step(), and checks
it with check(). abort() ends the run at once with a failure; finish() ends
it with every check made. Either way the transcript is written, the programs
started are ended (the last started first) and the script exits: status 1
if any check failed, 0 otherwise.
"""
import subprocess
import sys


class KeyedRun:
    def __init__(self, tag, transcript, delay, env=None):
        """`tag` starts every line printed ("orca", "a11y"); `transcript` is
        the file the steps are written to; `delay` the milliseconds xdotool
        waits between keys; `env` the environment of every program started
        (None: this one's)."""
        self.tag = tag
        self.transcript_file = transcript
        self.delay = str(delay)
        self.env = env
        self.transcript = []
        self.failures = []
        self.processes = []

    def say(self, line):
        print("%s: %s" % (self.tag, line))

    # --- programs and keys

    def spawn(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", self.delay, *keys], env=self.env, check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", self.delay, text], env=self.env, check=True)

    # --- steps and checks

    def step(self, title, heard):
        """Writes down what was heard in the step `title`; returns it."""
        self.transcript.append("")
        self.transcript.append("== " + title)
        self.transcript.extend("  " + line for line in heard)
        self.say(title)
        for line in heard:
            self.say("  " + self.shown(line))
        return heard

    def shown(self, line):
        """How one line heard is printed."""
        return line

    def check(self, ok, what):
        line = ("ok      " if ok else "FAILED  ") + what
        self.transcript.append("  " + line)
        self.say("  " + line)
        if not ok:
            self.failures.append(what)

    # --- the end

    def abort(self, why):
        self.failures.append(why)
        self.finish()

    def write_outputs(self):
        """Writes what a run keeps beside the transcript."""

    def passed(self):
        """Printed last when every check passed."""

    def finish(self):
        self.write_outputs()
        with open(self.transcript_file, "w", encoding="utf-8") as out:
            out.write("\n".join(self.transcript) + "\n")
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self.failures:
            self.say("%d check(s) failed:" % len(self.failures))
            for failure in self.failures:
                self.say("  " + failure)
            sys.exit(1)
        self.passed()
        sys.exit(0)
