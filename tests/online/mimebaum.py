"""Reads a mail file with Python's own MIME parser and prints its tree as JSON:
the headers the tests look at and every part with its type, parameters and
decoded content, in document order, each with its depth."""
import email
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as f:
    msg = email.message_from_binary_file(f, policy=email.policy.default)

def teile(m, tiefe, aus):
    eintrag = {
        "tiefe": tiefe,
        "art": m.get_content_type(),
        "zeichensatz": m.get_content_charset(),
        "kodierung": m.get("Content-Transfer-Encoding"),
        "dateiname": m.get_filename(),
        "verwendung": m.get_content_disposition(),
    }
    if m.is_multipart():
        aus.append(eintrag)
        for k in m.iter_parts():
            teile(k, tiefe + 1, aus)
    else:
        inhalt = m.get_payload(decode=True) or b""
        if m.get_content_maintype() == "text":
            eintrag["inhalt"] = inhalt.decode(m.get_content_charset() or "ascii")
        else:
            eintrag["inhalt"] = inhalt.hex()
        aus.append(eintrag)

baum = []
teile(msg, 0, baum)
kopf = {k: str(msg[k]) for k in ("From", "To", "Cc", "Bcc", "Subject", "X-Mailer",
                                   "Disposition-Notification-To", "MIME-Version", "Date")
        if msg[k] is not None}
print(json.dumps({"kopf": kopf, "teile": baum, "defekte": [str(d) for d in msg.defects]}))
