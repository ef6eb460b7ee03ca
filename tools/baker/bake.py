#!/usr/bin/python3
"""Bakes the sources under assets/ into the pictures and sounds that the game loads.

usage: bake.py OUTPUT_FOLDER [PATH_PREFIX ...]

Every module in sets/ has a function jobs(assets) that yields jobs. A job has the resource `path`
it makes, a `recipe` (text that changes whenever its output would) and `bake(output)`. Only jobs
whose recipe changed since the last run are baked, in parallel.
"""
import hashlib
import importlib
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"


def all_jobs():
    for module in sorted((HERE / "sets").glob("*.py")):
        yield from importlib.import_module(f"sets.{module.stem}").jobs(ASSETS)


def bake_if_changed(job, output):
    stamp = output / ".stamps" / job.path
    digest = hashlib.sha256(job.recipe.encode()).hexdigest()
    if stamp.is_file() and stamp.read_text() == digest:
        return False
    (output / job.path).parent.mkdir(parents=True, exist_ok=True)
    job.bake(output)
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.write_text(digest)
    return True


def main(arguments):
    if not arguments:
        sys.exit(__doc__)
    output, prefixes = Path(arguments[0]), tuple(arguments[1:]) or ("",)
    jobs = [job for job in all_jobs() if job.path.startswith(prefixes)]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        baked = sum(pool.map(lambda job: bake_if_changed(job, output), jobs))
    print(f"Baked {baked} of {len(jobs)} resources")


if __name__ == "__main__":
    main(sys.argv[1:])
