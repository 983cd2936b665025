"""Speaks a script with eSpeak NG's library, in a process of its own, and writes the samples to stdout:

    python3 -I -S speech.py VOICE SPEED PITCH < script

The samples are those that `espeak-ng --stdin --stdout -m -z -b 1 -a 70` writes after its header, but for one
thing. The breathy voices take their breath from the C library's random numbers, which the synthesiser shares
with the sound-server client that it starts even when it writes to a file. The first time that client runs
for a user, it draws numbers of its own to name a folder, so a machine's first voice breathed otherwise than
every later one. Here the numbers start again from their first just before the speaking, whatever was drawn
while starting up.

It imports nothing of the kit and ignores Python's own environment variables, so that nothing that the worker
which asks for a voice has loaded can reach the sound.
"""

import ctypes
import sys

RATE = 22050
_MODE_SYNCHRONOUS = 1
_RATE, _VOLUME, _PITCH = 1, 2, 3
_UTF8, _SSML, _PHONEMES = 0x1, 0x10, 0x100


class _Voice(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("languages", ctypes.c_char_p), ("identifier", ctypes.c_char_p),
                ("gender", ctypes.c_ubyte), ("age", ctypes.c_ubyte), ("variant", ctypes.c_ubyte),
                ("xx1", ctypes.c_ubyte), ("score", ctypes.c_int), ("spare", ctypes.c_void_p)]


def main(voice, speed, pitch):
    library = ctypes.CDLL("libespeak-ng.so.1")
    c = ctypes.CDLL(None)
    out = sys.stdout.buffer

    def check(status, what):
        if status:
            raise SystemExit(f"speech: {what} failed with status {status:#x}")

    @ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(ctypes.c_short), ctypes.c_int, ctypes.c_void_p)
    def take(samples, count, _events):
        if samples and count > 0:
            out.write(ctypes.string_at(samples, count * 2))
        return 0

    library.espeak_ng_InitializePath(None)
    check(library.espeak_ng_Initialize(None), "starting")
    check(library.espeak_ng_InitializeOutput(_MODE_SYNCHRONOUS, 0, None), "choosing the output")
    if (rate := library.espeak_ng_GetSampleRate()) != RATE:
        raise SystemExit(f"speech: the synthesiser makes {rate} samples a second, not {RATE}")
    library.espeak_SetSynthCallback(take)
    if library.espeak_ng_SetVoiceByName(voice.encode()):
        check(library.espeak_ng_SetVoiceByProperties(ctypes.byref(_Voice(languages=voice.encode()))),
              f"the voice '{voice}'")
    for parameter, value in ((_RATE, speed), (_VOLUME, 70), (_PITCH, pitch)):
        check(library.espeak_ng_SetParameter(parameter, int(value), 0), f"setting {parameter}")

    # Like the command, which reads until the end and drops the last character, a newline.
    script = sys.stdin.buffer.read()[:-1]
    c.srand(1)
    if script:
        check(library.espeak_ng_Synthesize(ctypes.create_string_buffer(script), len(script) + 2, 0, 1, 0,
                                           _UTF8 | _SSML | _PHONEMES, None, None), "speaking")
    check(library.espeak_ng_Synchronize(), "finishing")
    out.flush()


if __name__ == "__main__":
    main(*sys.argv[1:])
