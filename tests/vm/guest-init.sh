#!/bin/sh
# The guest's init: loads the HID modules, runs the test program named in /test/command and prints
# its exit status for scripts/vm-run, then powers the machine off.
/bin/busybox --install -s /bin
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mount -t tmpfs tmpfs /tmp
echo "VANTREL-VM-INIT kernel $(uname -r), up $(cut -d" " -f1 /proc/uptime) s"

status=0
while read -r module; do
  if ! insmod "/lib/modules/$module.ko"; then
    echo "VANTREL-VM: insmod $module failed"
    status=1
  fi
done </lib/modules/order

if [ "$status" -eq 0 ]; then
  # The loader for the program is the guest's one: ld.so reads no cache here, only these paths.
  export LD_LIBRARY_PATH=/lib/x86_64-linux-gnu:/usr/lib/x86_64-linux-gnu
  export LC_ALL=C.UTF-8 HOME=/tmp TMPDIR=/tmp
  # The prefix scripts/vm-run --wine puts in; Wine's own messages would bury the test's.
  if [ -d /opt/wine-prefix ]; then
    export WINEPREFIX=/opt/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
  fi
  set --
  while IFS= read -r argument; do
    set -- "$@" "$argument"
  done </test/command
  "$@"
  status=$?
  echo "VANTREL-VM: tests ended, up $(cut -d" " -f1 /proc/uptime) s"
fi
echo "VANTREL-VM-STATUS: $status"
sync
poweroff -f
