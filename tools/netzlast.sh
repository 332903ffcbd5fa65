#!/usr/bin/env bash
# Load benchmark of kugelwerk-server beside nginx serving the server's static export
# (docs/nginx-kugelwerk.conf), both measured in the same run with wrk at 50, 500 and
# 5,000 kept-alive clients, then 1,000 slow clients against a normal request.
#   bash tools/netzlast.sh [BUILD_DIR] [SECONDS]      (a Release build: build/release)
set -euo pipefail
bau=$(realpath "${1:-build/release}")
dauer=${2:-10}
wurzel=$(cd "$(dirname "$0")/.." && pwd)
server="$bau/kugelwerk-server"
daten="$wurzel/data/lotto-6aus49-history.csv"
for n in "$server" "$daten"; do [ -e "$n" ] || { echo "fehlt: $n" >&2; exit 1; }; done
command -v wrk >/dev/null || { echo "wrk fehlt (tools/pakete.sh)" >&2; exit 1; }
nginx=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$nginx" ] || { echo "nginx fehlt (tools/pakete.sh)" >&2; exit 1; }

# 5,000 clients and two servers need file descriptors beyond the usual 1,024.
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
[ "$(ulimit -n)" -ge 12000 ] || echo "Warnung: ulimit -n ist $(ulimit -n); 5000 Klienten brauchen mehr" >&2

tmp=$(mktemp -d)
# nginx started by root reads the tree as its worker user.
chmod 755 "$tmp"
pids=()
aufraeumen() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap aufraeumen EXIT

frei() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
bereit() {
  for _ in $(seq 1 500); do
    python3 -c "import socket,sys; socket.create_connection(('127.0.0.1',$1),1)" 2>/dev/null && return 0
    sleep 0.02
  done
  echo "Port $1 antwortet nicht" >&2; exit 1
}

"$server" --data "$daten" export "$tmp/export" 2>/dev/null

# kugelwerk-server: every wrk client comes from 127.0.0.1, so the limit per address is
# raised to the whole server's.
"$server" --data "$daten" --port 0 --je-adresse 10000 >"$tmp/server.out" 2>"$tmp/server.err" &
pids+=($!)
for _ in $(seq 1 500); do grep -q '^listening;' "$tmp/server.out" 2>/dev/null && break; sleep 0.02; done
sport=$(sed -n 's/^listening;[^;]*;\([0-9]*\)$/\1/p' "$tmp/server.out")
[ -n "$sport" ] || { cat "$tmp/server.err" >&2; exit 1; }

# nginx as it would be set up for the export: one worker per core.
nport=$(frei)
sed -e "s|/var/lib/kugelwerk/export|$tmp/export|g" -e "s|127.0.0.1:8049|127.0.0.1:$nport|" \
  "$wurzel/docs/nginx-kugelwerk.conf" >"$tmp/kugelwerk.conf"
{
  echo "daemon off; worker_processes auto; pid $tmp/nginx.pid; error_log $tmp/error.log;"
  echo "worker_rlimit_nofile 20000; events { worker_connections 10240; }"
  echo "http { access_log off; keepalive_requests 100000000;"
  for t in client_body proxy fastcgi uwsgi scgi; do echo "${t}_temp_path $tmp/$t;"; done
  echo "include $tmp/kugelwerk.conf; }"
} >"$tmp/nginx.conf"
"$nginx" -e "$tmp/error.log" -p "$tmp" -c "$tmp/nginx.conf" &
pids+=($!)
bereit "$nport"

ziel="/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20130504"
# Both must send the same body (a raw request: no proxy of the environment in between).
koerper() {
  python3 - "$1" "$ziel" <<'PY'
import socket, sys
c = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
c.sendall(("GET %s HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n" % sys.argv[2]).encode())
d = b""
while True:
    k = c.recv(65536)
    if not k: break
    d += k
sys.stdout.write(d.split(b"\r\n\r\n", 1)[1].decode())
PY
}
[ "$(koerper "$sport")" = "$(koerper "$nport")" ] \
  || { echo "Server und nginx antworten verschieden" >&2; exit 1; }

# One wrk run: "requests/s p50 p99 non-2xx errors".
messen() {
  local aus
  aus=$(wrk -t4 -c"$2" -d"${dauer}s" --latency --timeout 10s "http://127.0.0.1:$1$ziel" 2>&1)
  local rate p50 p99 n2xx fehler
  rate=$(awk '/^Requests\/sec/ {printf "%d", $2}' <<<"$aus")
  p50=$(awk '$1 == "50%" {print $2}' <<<"$aus")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$aus")
  n2xx=$(awk '/Non-2xx/ {print $NF}' <<<"$aus")
  fehler=$(awk '/Socket errors/ {gsub(",", ""); print $4 "/" $6 "/" $8 "/" $10}' <<<"$aus")
  echo "${rate:-0} ${p50:-?} ${p99:-?} ${n2xx:-0} ${fehler:-0/0/0/0}"
}

echo "kugelwerk-server (port $sport) and nginx (port $nport) on the same answer, wrk -t4, ${dauer} s each"
printf '%-8s | %-42s | %-42s | %s\n' clients "kugelwerk-server: req/s  p50  p99  non-2xx" \
  "nginx: req/s  p50  p99  non-2xx" ratio
for c in 50 500 5000; do
  read -r sr s50 s99 sn se < <(messen "$sport" "$c")
  read -r nr n50 n99 nn ne < <(messen "$nport" "$c")
  printf '%-8s | %9s %8s %8s %6s  err %-9s | %9s %8s %8s %6s  err %-9s | %s\n' "$c" \
    "$sr" "$s50" "$s99" "$sn" "$se" "$nr" "$n50" "$n99" "$nn" "$ne" \
    "$(awk -v a="$sr" -v b="$nr" 'BEGIN {printf "%.2f", b ? a / b : 0}')"
done

# 1,000 slow clients from 127.0.0.1, each sending a header line every 2 s, never the
# end of its request; meanwhile a client from 127.0.0.2 asks 50 times.
python3 - "$sport" "$ziel" <<'PY'
import socket, sys, threading, time
port, ziel = int(sys.argv[1]), sys.argv[2]
langsam = []
for i in range(1000):
    s = socket.create_connection(("127.0.0.1", port))
    s.sendall(("GET %s HTTP/1.1\r\nHost: a\r\n" % ziel).encode())
    langsam.append(s)
ende = False
def tropfen():
    while not ende:
        for s in langsam:
            try: s.sendall(b"X-Langsam: 1\r\n")
            except OSError: pass
        time.sleep(2)
t = threading.Thread(target=tropfen); t.start()
time.sleep(1)
zeiten = []
for i in range(50):
    a = time.perf_counter()
    c = socket.socket(); c.bind(("127.0.0.2", 0)); c.connect(("127.0.0.1", port))
    c.sendall(("GET %s HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n" % ziel).encode())
    d = b""
    while True:
        k = c.recv(4096)
        if not k: break
        d += k
    zeiten.append((time.perf_counter() - a) * 1000)
    assert d.startswith(b"HTTP/1.1 200"), d[:40]
    c.close()
    time.sleep(0.05)
ende = True; t.join()
zeiten.sort()
print("1000 slow clients from 127.0.0.1: a request from 127.0.0.2 took %.2f ms median, %.2f ms at most (50 requests)"
      % (zeiten[len(zeiten) // 2], zeiten[-1]))
PY
