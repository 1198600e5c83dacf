"""Packs the sample twice: whole for the file server, and as an application that holds only the start script."""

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


def fingerprint(packer):
    """Changes with everything that the served files are made from."""
    files = sorted(path for path in [*GAME.rglob("*"), *SAMPLE.glob("art/*.py")] if path.is_file())
    digest = hashlib.sha256(str(Path(packer).stat().st_mtime_ns).encode())
    for path in files:
        digest.update(bytes(path) + path.read_bytes())
    return digest.hexdigest()


def pack_release(packer, folder, block_pixels=art.FULL_DETAIL, extra_tours=()):
    """Fills `folder`/server."""
    with tempfile.TemporaryDirectory() as scratch:
        source = shutil.copytree(GAME, Path(scratch) / "game")
        for tour in extra_tours:
            shutil.copy(tour, source / "scripts/tours")
        art.draw_all(source, block_pixels)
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
