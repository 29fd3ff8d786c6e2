"""The README's "Start here" section, command by command in the order it gives them, as a
newcomer runs them in the cloned folder:

- scripts/run.sh, with --build-only: it installs what is missing and builds the program, which
  must then be there to start;
- scripts/test.sh is what CI runs (.ci/run), and this check runs inside its suite, so it is not
  run again here;
- cmake --workflow --preset dev: its configure step, in a temporary build folder, and its build
  step there as a dry run (every rule resolves; the suite's own build compiles the same preset);
  its test step is this suite. Every program, library and CMake package the configure found
  must come from a package scripts/run.sh installs, or one they depend on, or an essential
  package: the workflow works after run.sh on a fresh machine, not only on this one.

A command the section gives that this check does not know fails it, so that the README and the
check cannot part. Usage: start_here_check.py SOURCE_DIR
"""

import json
import os
import re
import subprocess
import sys
import tempfile

source = os.path.abspath(sys.argv[1])


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(command, **options):
    print("$ " + " ".join(command), flush=True)
    done = subprocess.run(command, cwd=source, text=True, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, **options)
    if done.returncode != 0:
        print(done.stdout)
        fail(f"{' '.join(command)} ended with status {done.returncode}")
    return done.stdout


def start_here_commands():
    """The commands of the section's indented blocks, without their comments."""
    with open(os.path.join(source, "README.md"), encoding="utf-8") as readme:
        text = readme.read()
    section = re.search(r"^## Start here\n(.*?)^## ", text, re.M | re.S)
    if section is None:
        fail("README.md has no section 'Start here'")
    return [line.split("#")[0].strip() for line in section.group(1).splitlines()
            if line.startswith("    ")]


def installed_packages():
    """name -> (essential, dependencies as lists of alternatives), and virtual -> providers."""
    listing = subprocess.run(
        ["dpkg-query", "-W", "-f=${Package}\t${db:Status-Status}\t${Essential}\t${Pre-Depends}, "
         "${Depends}\t${Provides}\n"], text=True, stdout=subprocess.PIPE, check=True).stdout
    packages, providers = {}, {}

    def names(field):
        return [re.sub(r"[:\s(].*", "", item.strip()) for item in field.split("|")]

    for line in listing.splitlines():
        name, status, essential, depends, provides = line.split("\t")
        if status != "installed":
            continue
        packages[name] = (essential == "yes",
                          [names(d) for d in depends.split(",") if d.strip()])
        for virtual in provides.split(","):
            if virtual.strip():
                providers.setdefault(names(virtual)[0], []).append(name)
    return packages, providers


def closure(roots, packages, providers):
    """The installed packages the roots and the essential packages bring, with what they need."""
    seen = set()
    todo = list(roots) + [name for name, (essential, _) in packages.items() if essential]
    while todo:
        name = todo.pop()
        for found in [name] + providers.get(name, []):
            if found in packages and found not in seen:
                seen.add(found)
                for alternatives in packages[found][1]:
                    todo.extend(alternatives)
    return seen


def owners(path):
    """The packages that installed the path (also as /bin for /usr/bin on a merged /usr)."""
    for candidate in (path, re.sub(r"^/usr/(s?bin|lib)/", r"/\1/", path), os.path.realpath(path)):
        found = subprocess.run(["dpkg-query", "-S", candidate], text=True,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        if found.returncode == 0:
            return {name.split(":")[0].strip() for line in found.stdout.splitlines()
                    for name in line.rsplit(": ", 1)[0].split(",")}
    return set()


def run_sh_packages():
    """The packages of the groups scripts/run.sh installs."""
    with open(os.path.join(source, "scripts/run.sh"), encoding="utf-8") as script:
        groups = re.search(r"scripts/deps\.sh ([a-z ]+)\n", script.read())
    if groups is None:
        fail("scripts/run.sh installs no group of scripts/packages.txt")
    return run(["bash", "scripts/deps.sh", "--list"] + groups.group(1).split()).split()


def asked_for():
    """A test of the cache entries of what the project's CMake files look for: the compiler and
    the build tool, each find_program, find_path and find_library, and the folders and programs
    of each find_package and its components (what Qt's own dependencies look for at will, as
    OpenGL or Vulkan, is left out)."""
    names, packages = {"CMAKE_CXX_COMPILER", "CMAKE_MAKE_PROGRAM"}, set()
    for folder, subfolders, files in os.walk(source):
        subfolders[:] = [s for s in subfolders if s not in ("build", "node_modules", ".git")]
        for file in files:
            if file == "CMakeLists.txt" or file.endswith(".cmake"):
                with open(os.path.join(folder, file), encoding="utf-8") as cmake:
                    text = cmake.read()
                names.update(re.findall(r"find_(?:program|path|library)\(\s*(\w+)", text))
                packages.update(re.findall(r"find_package\(\s*(\w+)", text))
    package_entry = re.compile(rf"(?:{'|'.join(sorted(packages))})\w*_DIR|"
                               rf"_(?:{'|'.join(sorted(packages))})_EXECUTABLE")
    return lambda name: name in names or package_entry.fullmatch(name) is not None


def check_found_by_configure(build):
    """Every absolute path the configure found for the project belongs to a package run.sh
    brings."""
    packages, providers = installed_packages()
    brought = closure(run_sh_packages(), packages, providers)
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        entries = re.findall(r"^(\w+):(?:FILEPATH|PATH|INTERNAL)=(/.*)$", cache.read(), re.M)
    asked = asked_for()
    checked = 0
    for name, path in entries:
        if not asked(name) or not os.path.exists(path):
            continue
        found = owners(path)
        if not found:
            continue
        checked += 1
        if not found & brought:
            fail(f"the configure found {name}={path}, from {', '.join(sorted(found))}, which "
                 f"scripts/run.sh does not install (scripts/packages.txt)")
    print(f"{checked} paths found by the configure, each from a package scripts/run.sh brings")


def check_run_sh():
    # A test installs nothing: what run.sh would install must be there already, as in CI, where
    # scripts/test.sh has installed it.
    missing = [package for package in run_sh_packages() if subprocess.run(
        ["dpkg-query", "-W", "-f=${db:Status-Status}", package], text=True,
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout != "installed"]
    if missing:
        fail(f"not installed: {' '.join(missing)}; scripts/run.sh installs them")
    environment = dict(os.environ, CMAKE_BUILD_PARALLEL_LEVEL="4")
    run(["bash", "scripts/run.sh", "--build-only"], env=environment)
    program = os.path.join(source, "build/release/app/calvora")
    if not os.access(program, os.X_OK):
        fail(f"scripts/run.sh --build-only left no program at {program}")


def check_test_sh():
    with open(os.path.join(source, ".ci/run"), encoding="utf-8") as ci:
        if not re.search(r"^exec bash scripts/test\.sh$", ci.read(), re.M):
            fail(".ci/run does not run scripts/test.sh")
    run(["bash", "-n", "scripts/test.sh"])


def check_workflow():
    with open(os.path.join(source, "CMakePresets.json"), encoding="utf-8") as presets_file:
        presets = json.load(presets_file)
    workflow = next(w for w in presets["workflowPresets"] if w["name"] == "dev")
    builds = {b["name"]: b for b in presets["buildPresets"]}
    with tempfile.TemporaryDirectory() as work:
        build = os.path.join(work, "build")
        for step in workflow["steps"]:
            if step["type"] == "configure":
                run(["cmake", "--preset", step["name"], "-B", build])
                check_found_by_configure(build)
            elif step["type"] == "build":
                run(["cmake", "--build", build, "--target",
                     *builds[step["name"]].get("targets", ["all"]), "--", "-n"])
            elif step["type"] != "test":
                fail(f"the workflow has a {step['type']} step this check does not know")


checks = {"scripts/run.sh": check_run_sh, "scripts/test.sh": check_test_sh,
          "cmake --workflow --preset dev": check_workflow}
commands = start_here_commands()
if not commands:
    fail("the section 'Start here' gives no command")
for command in commands:
    if command not in checks:
        fail(f"'Start here' gives `{command}`, which this check does not know how to run")
    checks[command]()
    print(f"ok   {command}", flush=True)
if ("scripts/run.sh" not in commands or "cmake --workflow --preset dev" not in commands or
        commands.index("cmake --workflow --preset dev") < commands.index("scripts/run.sh")):
    fail("'Start here' gives the quick path after scripts/run.sh, which installs what it needs")
print("PASS")
