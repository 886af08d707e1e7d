#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (skips what is there).
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends cmake ninja-build g++ libgtest-dev openjdk-17-jdk-headless default-jdk-headless librsvg2-bin imagemagick fonts-liberation python3
