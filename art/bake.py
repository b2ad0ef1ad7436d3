"""Rebuilds content/ from the sources in art/, skipping whatever has not changed.

A job is any script art/<folder>/<name>.py that defines `bake(job)`. Its sources are the script,
every module under art/ that it imports and every file that it asks `job.source` for. Their hashes
are kept in art/<folder>/stamps/<name>.json, which is committed with the baked files.
"""

import argparse
import hashlib
import importlib
import json
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent
CONTENT = ART.parent / "content"


def digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


class Job:
    """One script's view of a bake: it names what it reads and what it writes through this."""

    def __init__(self, name, force=False):
        self.name = name
        self.folder = (ART / name).parent
        self._stamp_path = self.folder / "stamps" / f"{Path(name).name}.json"
        self._force = force
        self._stamp = {"sources": {}, "outputs": {}}
        if self._stamp_path.exists():
            self._stamp = json.loads(self._stamp_path.read_text(encoding="utf-8"))
        self._sources = set()
        self._outputs = {}

    def source(self, path):
        """A file that the job reads, given relative to the job's folder."""
        path = (self.folder / path).resolve()
        self._sources.add(path)
        return path

    def out(self, path):
        """Where to write the content-relative `path`."""
        self._outputs.setdefault(str(path), "")
        target = CONTENT / path
        target.parent.mkdir(parents=True, exist_ok=True)
        return target

    def changed(self, path, *recipe):
        """Whether one slow output of the job must be made again: `recipe` is all it depends on."""
        key = digest(repr(recipe).encode())
        self._outputs[str(path)] = key
        kept = self._stamp["outputs"].get(str(path)) == key and (CONTENT / path).exists()
        return self._force or not kept

    def is_stale(self):
        sources = self._stamp["sources"]
        return (
            self._force
            or not sources
            or any(not (ART / s).exists() or digest((ART / s).read_bytes()) != sources[s]
                   for s in sources)
            or any(not (CONTENT / output).exists() for output in self._stamp["outputs"])
        )

    def run(self):
        importlib.import_module(self.name.replace("/", ".")).bake(self)
        missing = [output for output in self._outputs if not (CONTENT / output).exists()]
        if missing:
            sys.exit(f"{self.name} did not write {', '.join(missing)}")
        validate([CONTENT / output for output in self._outputs if output.endswith(".glb")])
        for dropped in self._stamp["outputs"].keys() - self._outputs.keys():
            if not self._claimed_elsewhere(dropped):
                (CONTENT / dropped).unlink(missing_ok=True)
        self._write_stamp()

    def _claimed_elsewhere(self, output):
        others = (Job(name) for name in find_jobs() if name != self.name)
        return any(output in other._stamp["outputs"] for other in others)

    def _write_stamp(self):
        for module in list(sys.modules.values()):
            path = Path(getattr(module, "__file__", None) or "/").resolve()
            if ART in path.parents and path != ART / "bake.py":
                self._sources.add(path)
        sources = {os.path.relpath(p, ART): digest(p.read_bytes()) for p in self._sources}
        stamp = {"sources": sources, "outputs": self._outputs}
        self._stamp_path.parent.mkdir(exist_ok=True)
        text = json.dumps(stamp, indent=1, sort_keys=True, ensure_ascii=False)
        self._stamp_path.write_text(text + "\n", encoding="utf-8")


def validate(models):
    """Runs the Khronos validator, installing it on first use."""
    if not models:
        return
    if not (ART / "node_modules/gltf-validator").exists():
        subprocess.run(["npm", "ci", "--silent", "--prefer-offline"], cwd=ART, check=True)
    if subprocess.run(["node", ART / "validate.js", *models]).returncode:
        sys.exit("invalid glTF")


def find_jobs():
    scripts = (p for p in sorted(ART.glob("*/*.py")) if p.parent.name != "lib")
    return [f"{p.parent.name}/{p.stem}" for p in scripts
            if re.search(r"^def bake\(", p.read_text(encoding="utf-8"), re.MULTILINE)]


def select(names):
    jobs = find_jobs()
    chosen = []
    for name in names:
        found = [job for job in jobs if name.strip("/") in (job, job.split("/")[0])]
        if not found:
            sys.exit(f"bake: no folder or job is called {name}; try --list")
        chosen += found
    return list(dict.fromkeys(chosen)) or jobs


def bake_apart(name, force):
    """Each job has a process to itself, so the modules loaded there are exactly its sources."""
    start = time.monotonic()
    command = [sys.executable, "-B", __file__, "--in-process", name] + ["--force"] * force
    environment = {**os.environ, "OPENBLAS_NUM_THREADS": "1", "PYTHONHASHSEED": "0"}
    succeeded = subprocess.run(command, env=environment).returncode == 0
    outcome = "baked" if succeeded else "FAILED"
    print(f"{outcome} {name} ({time.monotonic() - start:.1f} s)", flush=True)
    return succeeded


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="folders (hub) or jobs (hub/props); default: all")
    parser.add_argument("--force", action="store_true", help="bake even what has not changed")
    parser.add_argument("--list", action="store_true", help="list the jobs and bake nothing")
    parser.add_argument("-j", type=int, default=1, help="jobs to run at once")
    parser.add_argument("--in-process", help=argparse.SUPPRESS)
    options = parser.parse_args()
    if options.in_process:
        Job(options.in_process, options.force).run()
        return 0
    stale = {name: Job(name, options.force).is_stale() for name in select(options.names)}
    if options.list:
        for name in stale:
            print(f"{name}{' (stale)' if stale[name] else ''}")
        return 0
    with ThreadPoolExecutor(options.j) as pool:
        results = list(pool.map(lambda n: bake_apart(n, options.force), filter(stale.get, stale)))
    print(f"{sum(results)} baked, {results.count(False)} failed, "
          f"{len(stale) - len(results)} up to date")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
