"""A real SMTP server for the mail tests (aiosmtpd): optional STARTTLS or TLS from
the start with a throw-away CA, optional AUTH, a recipient it refuses, a
connection it drops, an answer it delays. Every accepted mail goes to OUT/N.eml
with OUT/N.json (envelope); every login attempt to OUT/auth.log.
Prints "listening;PORT" once it accepts connections."""
import argparse
import asyncio
import json
import os
import ssl
import subprocess
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

p = argparse.ArgumentParser()
p.add_argument("--out", required=True)
p.add_argument("--certdir")
p.add_argument("--starttls", action="store_true")
p.add_argument("--implicit-tls", action="store_true")
p.add_argument("--auth")  # USER:PASS, login required
p.add_argument("--auth-plain", action="store_true")  # offer AUTH without TLS as well
p.add_argument("--refuse", default="")
p.add_argument("--drop", action="store_true")
p.add_argument("--slow", type=float, default=0)
p.add_argument("--refuse-mail", action="store_true")  # 550 to MAIL FROM
p.add_argument("--reject-data", action="store_true")  # 554 to the whole mail, after its end
a = p.parse_args()
os.makedirs(a.out, exist_ok=True)


def zertifikate(d):
    """A CA and a server certificate for 127.0.0.1 and localhost, signed by it."""
    os.makedirs(d, exist_ok=True)
    ca, key, crt = (os.path.join(d, n) for n in ("ca.pem", "server.key", "server.pem"))
    if os.path.exists(crt):
        return ca, key, crt
    run = lambda *c: subprocess.run(c, check=True, capture_output=True)
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
        "-subj", "/CN=Kugelwerk Test CA", "-keyout", os.path.join(d, "ca.key"), "-out", ca,
        "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=keyCertSign")
    run("openssl", "req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost",
        "-keyout", key, "-out", os.path.join(d, "server.csr"))
    ext = os.path.join(d, "ext.cnf")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n")
    run("openssl", "x509", "-req", "-in", os.path.join(d, "server.csr"), "-CA", ca,
        "-CAkey", os.path.join(d, "ca.key"), "-CAcreateserial", "-days", "2",
        "-out", crt, "-extfile", ext)
    return ca, key, crt


class Handler:
    def __init__(self):
        self.n = 0

    async def handle_MAIL(self, server, session, envelope, address, options):
        if a.refuse_mail:
            return "550 5.7.1 Absender gesperrt"
        envelope.mail_from = address
        envelope.mail_options.extend(options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address == a.refuse:
            return "550 5.1.1 <%s>: Mailbox unavailable" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if a.drop:
            server.transport.close()
            return "421 closing"
        if a.slow:
            await asyncio.sleep(a.slow)
        if a.reject_data:
            return "554 5.6.0 Nachricht abgelehnt"
        self.n += 1
        basis = os.path.join(a.out, str(self.n))
        with open(basis + ".tmp", "wb") as f:
            f.write(envelope.original_content)
        with open(basis + ".json", "w") as f:
            json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos,
                       "tls": session.ssl is not None}, f)
        os.replace(basis + ".tmp", basis + ".eml")
        return "250 Message accepted for delivery"


def anmelden(server, session, envelope, mechanism, data):
    with open(os.path.join(a.out, "auth.log"), "a") as f:
        f.write("%s %r\n" % (mechanism, data))
    if not isinstance(data, LoginPassword) or not a.auth:
        return AuthResult(success=False, handled=False)
    user, pw = a.auth.split(":", 1)
    return AuthResult(success=data.login.decode() == user and data.password.decode() == pw)


class FreierPort(Controller):
    """Listens on a port the system picks (port 0) and learns it before the
    controller's own check connects to it: no other program can take it meanwhile."""

    def _create_server(self):
        return self.loop.create_server(self._factory_invoker, host=self.hostname, port=0,
                                       ssl=self.ssl_context)

    def _trigger_server(self):
        self.port = self.server.sockets[0].getsockname()[1]
        super()._trigger_server()


kw = {}
tls = None
if a.starttls or a.implicit_tls:
    ca, key, crt = zertifikate(a.certdir)
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(crt, key)
if a.starttls:
    kw["tls_context"] = tls
if a.auth:
    kw.update(authenticator=anmelden, auth_required=True, auth_require_tls=not a.auth_plain)
if a.slow and not a.drop:
    pass
c = FreierPort(Handler(), hostname="127.0.0.1", port=0,
               ssl_context=tls if a.implicit_tls else None, server_hostname="localhost", **kw)
c.start()
print("listening;%d" % c.port, flush=True)
try:
    while True:
        time.sleep(3600)
except KeyboardInterrupt:
    pass
finally:
    c.stop()
