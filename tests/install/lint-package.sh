#!/bin/sh
# Runs lintian on the package built by build-package.sh; an error fails, warnings are shown.
# Usage: lint-package.sh OUT
set -eu
lintian --fail-on error --tag-display-limit 0 "$1"/kirobu_*.deb
