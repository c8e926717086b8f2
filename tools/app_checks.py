"""What the checks of the program's sources share (check_floors.py, check_file_choosers.py): their
command line over the app/ folder."""

import pathlib


def run_over_app(argv, usage, check, passed):
    """The exit status of check run over the app/ folder that argv[1] names: 2 for a wrong call, 1
    when check(app) returns complaints (each printed on a line), else 0 after printing passed."""
    if len(argv) != 2:
        print(usage)
        return 2
    app = pathlib.Path(argv[1])
    if not app.is_dir():
        print(f"{app}: not a folder")
        return 2
    complaints = check(app)
    for complaint in complaints:
        print(complaint)
    if complaints:
        return 1
    print(passed)
    return 0
