"""Named channels over time: moves from pose to pose, with swings and wobbles laid on top."""

import numpy as np

from lib.space import euler, smoothstep

FPS = 30
SETTLE_TIME = 0.35
FADE_TIME = 0.15


def _overshoot(t):
    return 1 - (1 - t) ** 2 * np.cos(1.5 * np.pi * t**1.5) * (1 + t)


def _bounce(t):
    return 1 - np.abs(np.cos(2.5 * np.pi * t**1.6)) * (1 - t) ** 1.3


EASES = {
    "overshoot": _overshoot,
    "smooth": lambda t: smoothstep(0, 1, t),
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "anticipate": lambda t: 1 - _overshoot(1 - t),
    "elastic": lambda t: 1 - (1 - t) ** 2 * np.cos(5 * np.pi * t**1.3),
    "bounce": _bounce,
}


class Timeline:
    """Times are seconds. Every method returns the timeline, so calls chain."""

    def __init__(self, length, rest, loop=False):
        self.length, self.loop = length, loop
        self.times = np.linspace(0, length, max(2, round(length * FPS) + 1))
        self._rest = {name: np.atleast_1d(np.asarray(v, float)) for name, v in rest.items()}
        self._moves, self._layers = [], []

    def _expand(self, channels):
        """Subclasses turn their shorthands into plain channels here."""
        return channels

    def _channels(self, poses, channels):
        merged = {}
        for pose in (*poses, channels):
            merged.update(self._expand(pose))
        unknown = merged.keys() - self._rest.keys()
        if unknown:
            raise KeyError(f"no channel {sorted(unknown)}; there are {sorted(self._rest)}")
        return merged

    def _progress(self, start, over, ease):
        if over <= 0:
            return (self.times >= start - 1e-6).astype(float)
        return EASES[ease](np.clip((self.times - start) / over, 0, 1))

    def _is_endless(self, start, end):
        return self.loop and start <= 0 and end >= self.length

    def _whole_cycles(self, start, end, rate):
        if not self._is_endless(start, end):
            return rate
        return max(1, round(rate * self.length)) / self.length

    def to(self, time, *poses, over=0.35, ease="overshoot", **channels):
        """From `time`, move to these values in `over` seconds and stay there."""
        self._moves.append((time, self._progress(time, over, ease),
                            self._channels(poses, channels)))
        return self

    def set(self, time, *poses, **channels):
        return self.to(time, *poses, over=0, **channels)

    def hold(self, start, end, *poses, over=0.35, ease="overshoot", **channels):
        """Move to these values from `start`, and let go of them again from `end`."""
        weight = self._progress(start, 0 if self._is_endless(start, end) else over, ease)
        weight = weight * (1 - self._progress(end, max(over, 1e-3), "smooth"))
        self._moves.append((start, weight, self._channels(poses, channels)))
        return self

    def add(self, start, end, curve, fade=FADE_TIME, **amounts):
        """Adds `amounts` times `curve(seconds since start)` to whatever else happens."""
        t = self.times - start
        if self._is_endless(start, end):
            weight = 1
        else:
            fade = max(min(fade, (end - start) / 2), 1e-6)
            weight = smoothstep(0, fade, t) * smoothstep(0, fade, end - self.times)
        self._layers.append((curve(t.clip(0, end - start)) * weight, self._channels((), amounts)))
        return self

    def swing(self, start, end, rate, phase=0, **amounts):
        """To and fro, `rate` times a second; `phase` is in cycles."""
        rate = self._whole_cycles(start, end, rate)
        return self.add(start, end, lambda t: np.sin(2 * np.pi * (rate * t + phase)), **amounts)

    def pulse(self, start, end, times=1, **amounts):
        """Softly out and back, `times` times."""
        return self.add(start, end, lambda t: np.sin(np.pi * times * t / (end - start)) ** 2,
                        fade=0, **amounts)

    def bounce(self, start, end, times=1, **amounts):
        """Out and back like a thrown ball, `times` times."""
        return self.add(start, end, lambda t: 1 - (2 * (times * t / (end - start) % 1) - 1) ** 2,
                        fade=0, **amounts)

    def wobble(self, time, over=0.7, rate=4, **amounts):
        """A knock that dies away like jelly."""
        return self.add(time, time + over,
                        lambda t: 1.3 * np.sin(2 * np.pi * rate * t) * (1 - t / over) ** 2,
                        fade=0, **amounts)

    def sample(self, settle=None):
        """channel -> (frames, width). A loop ends as it began; others end on `settle`, if given."""
        values = {name: np.tile(v, (len(self.times), 1)) for name, v in self._rest.items()}

        def move(weight, targets):
            for name, target in targets.items():
                values[name] += (np.asarray(target) - values[name]) * weight[:, None]

        for _, weight, targets in sorted(self._moves, key=lambda item: item[0]):
            move(weight, targets)
        if self.loop:
            settle = {name: v[0].copy() for name, v in values.items()}
        if settle:
            turns = np.round((values["turn"][-1] - settle["turn"]) / 360)  # Never unwind a spin.
            over = min(SETTLE_TIME, self.length / 3)
            move(self._progress(self.length - over, over, "smooth"),
                 settle | {"turn": settle["turn"] + 360 * turns})
        for weight, amounts in self._layers:
            for name, amount in amounts.items():
                values[name] += np.asarray(amount) * weight[:, None]
        return values


def squash_scale(stretch):
    """Taller and thinner (or the reverse) at the same volume."""
    return np.maximum(1 + stretch, 0.05) ** np.array([-0.5, 1, -0.5])


class NodeMotion(Timeline):
    """One node of a prop: `pos` (offset from its pivot), `turn`, `size` and `stretch`."""

    def __init__(self, length, loop=False):
        rest = {"pos": (0, 0, 0), "turn": (0, 0, 0), "size": (1, 1, 1), "stretch": 0}
        super().__init__(length, rest, loop)

    def spin(self, start, end, degrees, ease="linear"):
        """Turns by `degrees` (x, y, z) and stays turned; whole turns loop without a jump."""
        self._layers.append((self._progress(start, end - start, ease), {"turn": degrees}))
        return self

    def tracks(self, node, pivot=0):
        v = self.sample()
        return {(node, "translation"): v["pos"] + pivot,
                (node, "rotation"): euler(v["turn"]).as_quat(),
                (node, "scale"): np.maximum(v["size"], 1e-4) * squash_scale(v["stretch"])}
