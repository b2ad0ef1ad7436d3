// Gives the precompiled header a target of its own, so that no layer waits for another.
