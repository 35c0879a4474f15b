#!/usr/bin/python3
"""Reads back what smtp_sink.py stored in a folder, with Python's own e-mail parser, and prints
it as JSON: per message its envelope, headers (decoded), text body and attachments (name
decoded, content in base64)."""
import base64
import email
import email.header
import email.policy
import glob
import json
import sys


def decoded(text):
    return str(email.header.make_header(email.header.decode_header(text))) if text else ""


def read(path):
    with open(path, "rb") as source:
        message = email.message_from_bytes(source.read(), policy=email.policy.default)
    with open(path[:-4] + ".json") as source:
        envelope = json.load(source)
    body, attachments = None, []
    for part in message.walk():
        if part.is_multipart():
            continue
        if part.get_content_disposition() == "attachment":
            attachments.append({
                "name": decoded(part.get_filename()),
                "content_type": part.get_content_type(),
                "content": base64.b64encode(part.get_payload(decode=True)).decode(),
            })
        elif body is None and part.get_content_type() == "text/plain":
            body = part.get_content().replace("\r\n", "\n")
    return {
        "mail_from": envelope["mail_from"],
        "rcpt_tos": envelope["rcpt_tos"],
        "from": str(message["From"]),
        "to": [address.addr_spec for address in message["To"].addresses],
        "subject": str(message["Subject"]),
        "message_id": str(message["Message-ID"]),
        "date": str(message["Date"]),
        "content_type": message.get_content_type(),
        "defects": len(message.defects) + sum(len(part.defects) for part in message.walk()),
        "body": body,
        "attachments": attachments,
    }


print(json.dumps([read(path) for path in sorted(glob.glob(sys.argv[1] + "/*.eml"))]))
