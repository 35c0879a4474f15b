-- The channel the queue's trigger notifies when e-mails are queued.
LISTEN kolmo_notificacao
