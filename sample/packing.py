"""Packs the sample: whole for the file server, and as an application that holds only the start script."""

import hashlib
import shutil
import subprocess
import tempfile
from pathlib import Path

import art

SAMPLE = Path(__file__).resolve().parent
GAME = SAMPLE / "game"


def _pack(packer, source, output, settings):
    options = [f"--set={key}={value}" for key, value in settings.items()]
    subprocess.run([packer, source, output, *options], check=True)


def fingerprint(pattern):
    """Changes with the sample's files that match."""
    return hashlib.sha256(b"".join(path.read_bytes() for path in sorted(SAMPLE.glob(pattern)))).hexdigest()


def draw_art(packer, folder, block_pixels=art.FULL_DETAIL):
    """The slow step: draws into `folder`/art, and packs the maps into `folder`/server."""
    shutil.rmtree(folder, ignore_errors=True)
    art.draw_all(folder / "art", block_pixels)
    with tempfile.TemporaryDirectory() as source:
        shutil.copy(GAME / "config.txt", source)
        shutil.copytree(folder / "art/maps", Path(source) / "maps")
        _pack(packer, source, folder, {})


def publish(packer, folder, extra_tours=()):
    """Adds the scripts and bundles to the server folder that `draw_art` has made."""
    with tempfile.TemporaryDirectory() as scratch:
        source = shutil.copytree(GAME, Path(scratch) / "game")
        shutil.copytree(folder / "art/bundles", source / "bundles", dirs_exist_ok=True)
        for tour in extra_tours:
            shutil.copy(tour, source / "scripts/tours")
        _pack(packer, source, folder, {})


def install(packer, folder, files_url, game_address, **settings):
    """Writes `folder`/app for these servers, and gives the options that start the client on it."""
    settings |= {"update_url": f"{files_url}/", "game_server": game_address}
    settings |= {"mapdata_url_1": f"{files_url}/mapdata/", "mapres_url": f"{files_url}/mapres/"}
    with tempfile.TemporaryDirectory() as source:
        shutil.copy(GAME / "config.txt", source)
        shutil.copytree(GAME / "scripts/preinit", Path(source) / "scripts/preinit")
        _pack(packer, source, folder, settings)
    return ["--app", str(folder / "app"), "--user", str(folder / "user")]
